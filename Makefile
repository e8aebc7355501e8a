# Set-up and everyday commands. Each target installs what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build bench deps configure clean format

play: build
	$(BUILD_DIR)/dnk/dnk.exe

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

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
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-asan
