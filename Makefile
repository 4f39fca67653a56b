# The two commands of the README: `make run` and `make test`. Each installs what it needs.
JOBS ?= $(shell nproc)
# The Windows build that Wine can run here: the product's 32-bit one, or its 64-bit twin.
WINTEST = $(shell bash scripts/windows-test-build.sh)

.PHONY: deps native win32 wintest run test bench

deps:
	bash scripts/install-deps.sh

native: deps
	cmake --preset native >/dev/null
	cmake --build --preset native -j$(JOBS)

# The product: qinsui-setup.exe, 32-bit.
win32: native
	cmake --preset win32 >/dev/null
	cmake --build --preset win32 -j$(JOBS)

wintest: win32
	if [ "$(WINTEST)" != win32 ]; then \
	  cmake --preset $(WINTEST) >/dev/null && cmake --build --preset $(WINTEST) -j$(JOBS); fi

# Builds the setup program and starts it under Wine, drive D: mapped to build/drive-d.
run: wintest
	bash scripts/run-setup.sh build/$(WINTEST)/src/app/qinsui-setup.exe

# Unit tests natively under sanitizers; checks of the product file; then the Windows tests and
# the end-to-end tests under Wine.
test: wintest
	ctest --preset native -j$(JOBS)
	bash tests/product/check_product.sh build/win32
	bash scripts/with-wine.sh build/$(WINTEST) ctest --preset $(WINTEST)

# Benchmarks need an optimised build without sanitizers.
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/bench -j$(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done
