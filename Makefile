# The two commands of the README: `make run` and `make test`. Each installs what it needs.
JOBS ?= $(shell nproc)
# The Windows build that Wine can run here: the product's 32-bit one, or its 64-bit twin.
WINTEST = $(shell bash scripts/windows-test-build.sh)

.PHONY: deps native win32 wintest run test bench

deps:
	bash scripts/install-deps.sh

native: deps
	cmake --preset native >/dev/null
	cmake --build build/native -j$(JOBS)

# The product: qinsui-setup.exe, 32-bit.
win32: native
	cmake --preset win32 >/dev/null
	cmake --build build/win32 -j$(JOBS)

wintest: win32
	if [ "$(WINTEST)" != win32 ]; then \
	  cmake --preset $(WINTEST) >/dev/null && cmake --build build/$(WINTEST) -j$(JOBS); fi

# Builds only the setup program that Wine runs here and its host tools, and starts it under Wine,
# drive D: mapped to build/drive-d (scripts/run-setup.sh).
run: deps
	cmake --preset native >/dev/null
	cmake --build build/native -j$(JOBS) --target generate_payload pack_payload
	cmake --preset $(WINTEST) >/dev/null
	cmake --build build/$(WINTEST) -j$(JOBS) --target qinsui-setup
	bash scripts/windows-test-build.sh --why
	bash scripts/run-setup.sh build/$(WINTEST)/src/app/qinsui-setup.exe

# Unit tests natively under sanitizers; checks of the product file; then the Windows tests and
# the end-to-end tests under Wine; where those ran the 64-bit twin, the 32-bit product's own road
# under emulation.
test: wintest
	cd build/native && ctest --output-on-failure -j$(JOBS)
	bash tests/product/check_product.sh build/win32
	bash scripts/windows-test-build.sh --why
	bash scripts/with-wine.sh build/$(WINTEST) ctest --test-dir build/$(WINTEST) --output-on-failure -LE emulated
	if [ "$(WINTEST)" != win32 ]; then \
	  bash scripts/emulate-i386.sh ctest --test-dir build/win32 -L emulated --output-on-failure; fi

# Benchmarks need an optimised build without sanitizers.
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/bench -j$(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done
