# Set-up and everyday commands. Each target installs what is missing first (scripts/deps.sh):
# `play` only what building and playing need, `test` also the test tools. Every configuration
# has a build directory of its own, so the order of the commands never changes a build; build/
# is the game as `make play` starts it. A plain `make` only tells what there is: it builds and
# starts nothing, so that a packager's tools, which run it first, find nothing to do.
PLAY_DIR := build
TEST_DIR := build-test
ASAN_DIR := build-asan
WEB_DIR := build-web
BENCH_DIR := build-bench
FUZZ_DIR := build-fuzz
DEB_DIR := build-deb
WINDOWS_DIR := build-windows
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS := 60

.PHONY: help play build test test-build test-asan web windows test-windows bench fuzz dist deb \
  deps clean format

help:
	@echo "make play          install what is missing, build, and start the game"
	@echo "make test          install what is missing, build, and run every test"
	@echo "make build         the game's build alone, in build/"
	@echo "make web           the game as a browser page, in build/web/"
	@echo "make windows       the Windows programs and their zip, in build-windows/"
	@echo "make test-asan     every test with sanitizers"
	@echo "make bench         the benchmarks"
	@echo "make fuzz          the fuzz harnesses, FUZZ_SECONDS each"
	@echo "make dist          the source tarball, in dist/"
	@echo "make deb           the Debian source and binary packages, in build-deb/"
	@echo "make format        format the C++ files"
	@echo "make clean         remove the build directories"

play: build
	$(PLAY_DIR)/dnk/dnk.exe

build:
	@scripts/deps.sh play
	cmake --preset play
	cmake --build $(PLAY_DIR) -j $(JOBS)

# Every test, the browser page's and the Windows build's among them, in a home of their own
# (scripts/run_tests.sh).
test: test-build web windows
	scripts/run_tests.sh --test-dir $(TEST_DIR) -j $(JOBS)
	scripts/run_tests.sh --test-dir $(WINDOWS_DIR) -j $(JOBS)

test-build: deps
	cmake --preset test
	cmake --build $(TEST_DIR) -j $(JOBS)

# The browser page in build/web/, with the data that the game's build makes (only those are
# built there). emcc's optimiser needs Debian's node-acorn, which a Node.js of another origin
# does not look for in Debian's folder.
web:
	@scripts/deps.sh web
	cmake --preset play
	cmake --build $(PLAY_DIR) --target page_data -j $(JOBS)
	cmake --preset web -DDNK_NATIVE_BUILD_DIR=$(abspath $(PLAY_DIR)) -DDNK_WEB_DIR=$(abspath $(PLAY_DIR))/web
	NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH} cmake --build $(WEB_DIR) -j $(JOBS)

# The Windows programs in build-windows/ (dnk/, disk/ and the medium's zip), cross-built with
# MinGW-w64, with the data that the game's build makes (the page's and the Windows icon); their
# libraries are built once from Debian's sources. The end-to-end test plays the game's build
# beside them.
windows:
	@scripts/deps.sh play
	scripts/windows-deps.sh $(WINDOWS_DIR)/deps
	cmake --preset play
	cmake --build $(PLAY_DIR) -j $(JOBS)
	cmake --preset windows -DDNK_NATIVE_BUILD_DIR=$(abspath $(PLAY_DIR))
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The Windows build's tests alone, under Wine (`make test` runs them too).
test-windows: windows
	scripts/run_tests.sh --test-dir $(WINDOWS_DIR) -j $(JOBS)

# The tests again with address and undefined-behaviour sanitizers and assertions on; the
# browser page, a build of its own, is tested by `make test`.
test-asan: deps
	cmake --preset asan
	cmake --build $(ASAN_DIR) -j $(JOBS)
	scripts/run_tests.sh --preset asan -j $(JOBS) -E '^web_page$$'

# Every fuzz harness, FUZZ_SECONDS each, built with clang and libFuzzer.
fuzz:
	@scripts/deps.sh fuzz
	cmake --preset fuzz
	cmake --build $(FUZZ_DIR) --target fuzzers -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The page's figures come along where `make web` has built it.
bench:
	@scripts/deps.sh bench
	cmake --preset bench
	cmake --build $(BENCH_DIR) -j $(JOBS)
	cmake --build $(BENCH_DIR) --target run-benchmarks

# The source tarball of the tracked files, dist/denko-maxidrall-<version>.tar.xz.
dist:
	scripts/dist.sh dist

# The Debian source package and the binary packages built from it in build-deb/, checked by
# lintian (scripts/deb.sh); DEB_BUILD_OPTIONS=nocheck leaves out the tests.
deb:
	@scripts/deps.sh deb
	scripts/deb.sh $(JOBS)

deps:
	@scripts/deps.sh test

format:
	scripts/format.sh --fix

clean:
	rm -rf $(PLAY_DIR) $(TEST_DIR) $(ASAN_DIR) $(WEB_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(DEB_DIR) \
	  $(WINDOWS_DIR) dist
