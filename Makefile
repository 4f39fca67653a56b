# The two commands of the README: `make run` and `make test`. Each installs what it needs.
JOBS ?= $(shell nproc)

.PHONY: deps native win32 run test bench

deps:
	bash scripts/install-deps.sh

native: deps
	cmake --preset native >/dev/null
	cmake --build build/native -j$(JOBS)

win32: native
	cmake --preset win32 >/dev/null
	cmake --build build/win32 -j$(JOBS)

# Builds the setup program and starts it under Wine, drive D: mapped to build/drive-d.
run: win32
	bash scripts/run-setup.sh build/win32/src/app/qinsui-setup.exe

# Unit tests natively under sanitizers, then Windows tests and end-to-end tests under Wine.
test: win32
	cd build/native && ctest --output-on-failure -j$(JOBS)
	bash scripts/with-wine.sh ctest --test-dir build/win32 --output-on-failure

# Benchmarks need an optimised build without sanitizers.
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/bench -j$(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done
