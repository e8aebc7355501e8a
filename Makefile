# Set-up and everyday commands. Each target installs what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS := 60

.PHONY: play test test-asan build bench fuzz deps configure clean format

play: build
	$(BUILD_DIR)/dnk/dnk.exe

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The tests again with address and undefined-behaviour sanitizers and assertions on.
test-asan: deps
	cmake --preset asan
	cmake --build $(BUILD_DIR)-asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Every fuzz harness, FUZZ_SECONDS each, built with clang and libFuzzer.
fuzz: deps
	cmake --preset fuzz
	cmake --build $(BUILD_DIR)-fuzz --target fuzzers -j $(JOBS)
	scripts/fuzz.sh $(BUILD_DIR)-fuzz $(FUZZ_SECONDS)

bench: deps
	cmake --preset bench
	cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	cmake --build $(BUILD_DIR)-bench --target run-benchmarks

configure: deps
	cmake --preset default

deps:
	@scripts/deps.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-asan $(BUILD_DIR)-fuzz
