/*
 * Replaces the global operator new and delete, over malloc and free, to count allocations per
 * thread.
 */
#include "measure.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocation_count = 0;

}  // namespace

std::size_t razmgah::allocations() {
    return allocation_count;
}

void* operator new(std::size_t size) {
    ++allocation_count;
    // malloc(0) may return null, which would end in bad_alloc here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
