# Set-up and everyday commands. Each target installs what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build web bench deps configure clean format

play: build
	$(BUILD_DIR)/dnk/dnk.exe

test: build web
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The browser page in build/web/, from the native build's data. emcc's optimiser needs Debian's
# node-acorn, which a Node.js of another origin does not look for in Debian's folder.
web: build
	cmake --preset web -B $(BUILD_DIR)-web -DDNK_NATIVE_BUILD_DIR=$(abspath $(BUILD_DIR)) -DDNK_WEB_DIR=$(abspath $(BUILD_DIR))/web
	NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH} cmake --build $(BUILD_DIR)-web -j $(JOBS)

bench: web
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
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-asan $(BUILD_DIR)-web
