# Set-up and everyday commands. Each target installs what is missing first (scripts/deps.sh):
# `play` only what building and playing need, `test` also the test tools.
BUILD_DIR := build
DEB_DIR := build-deb
WINDOWS_DIR := build-windows
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS := 60

.PHONY: play test test-asan build web windows test-windows bench fuzz deb deps configure clean format

play:
	@scripts/deps.sh play
	cmake --preset play
	cmake --build $(BUILD_DIR) -j $(JOBS)
	$(BUILD_DIR)/dnk/dnk.exe

test: build web windows
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The browser page in build/web/, from the native build's data. emcc's optimiser needs Debian's
# node-acorn, which a Node.js of another origin does not look for in Debian's folder.
web: build
	cmake --preset web -B $(BUILD_DIR)-web -DDNK_NATIVE_BUILD_DIR=$(abspath $(BUILD_DIR)) -DDNK_WEB_DIR=$(abspath $(BUILD_DIR))/web
	NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH} cmake --build $(BUILD_DIR)-web -j $(JOBS)

# The Windows programs in build-windows/ (dnk/, disk/ and the medium's zip), cross-built with
# MinGW-w64 from the native build's data; their libraries are built once from Debian's sources.
windows: build
	scripts/windows-deps.sh $(WINDOWS_DIR)/deps
	cmake --preset windows -DDNK_NATIVE_BUILD_DIR=$(abspath $(BUILD_DIR))
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The Windows build's tests alone, under Wine (`make test` runs them too).
test-windows: windows
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

# The tests again with address and undefined-behaviour sanitizers and assertions on; the
# browser page, a build of its own, is tested by `make test`.
test-asan: deps
	cmake --preset asan
	cmake --build $(BUILD_DIR)-asan -j $(JOBS)
	ctest --preset asan -j $(JOBS) -E '^web_page$$'

# Every fuzz harness, FUZZ_SECONDS each, built with clang and libFuzzer.
fuzz:
	@scripts/deps.sh fuzz
	cmake --preset fuzz
	cmake --build $(BUILD_DIR)-fuzz --target fuzzers -j $(JOBS)
	scripts/fuzz.sh $(BUILD_DIR)-fuzz $(FUZZ_SECONDS)

# The page's figures come along where `make web` has built it.
bench:
	@scripts/deps.sh bench
	cmake --preset bench
	cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	cmake --build $(BUILD_DIR)-bench --target run-benchmarks

# The Debian package in build-deb/, built with Debian's compiler and linker flags, then checked.
deb:
	@scripts/deps.sh deb
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake --preset deb \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(DEB_DIR) -j $(JOBS)
	cd $(DEB_DIR) && cpack
	lintian --fail-on error $(DEB_DIR)/denko-maxidrall_*.deb

configure: deps
	cmake --preset default

deps:
	@scripts/deps.sh test

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-asan $(BUILD_DIR)-fuzz $(BUILD_DIR)-web $(DEB_DIR) \
	  $(WINDOWS_DIR)
