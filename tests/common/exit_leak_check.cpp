// A program of the sanitizer build that loads a library with a thread-local
// variable at run time, as Qt loads its plugins and the print support, and
// ends: the leak check at its exit must not fall over, so the program ends
// with 0. The allocator is led to give the library's thread-local block the
// first place of a fresh page (16 bytes into it, behind the chunk's header),
// where the runtime of GCC 12 and of clang up to 16, intercepting the C
// library's __tls_get_addr, takes the header for the one of an older C
// library and hands the leak check a range made of its words.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The blocks taken to come to a page's end, kept reachable.
constexpr int kMaxBlocks = 100'000;
void* g_kept[kMaxBlocks];

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <library with a thread-local variable>\n", argv[0]);
        return 2;
    }
    void* lib = ::dlopen(argv[1], RTLD_NOW);
    if (!lib) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 2;
    }
    auto* slot = reinterpret_cast<int* (*)()>(::dlsym(lib, "orva_exit_check_slot"));
    if (!slot) {
        std::fprintf(stderr, "no orva_exit_check_slot in %s\n", argv[1]);
        return 2;
    }
    // Small blocks of the thread-local block's size, until the last one ends
    // a page: the next one, the thread-local block, starts the page after.
    bool atPageEnd = false;
    for (int i = 0; i < kMaxBlocks && !atPageEnd; ++i) {
        g_kept[i] = std::malloc(sizeof(int));
        atPageEnd = reinterpret_cast<std::uintptr_t>(g_kept[i]) % 4096 == 4096 - 16;
    }
    if (!atPageEnd) {
        std::fprintf(stderr, "no block came to a page's end\n");
        return 2;
    }
    int* value = slot();
    *value = 1;
    std::printf("thread-local block at %p, %u bytes into its page\n", static_cast<void*>(value),
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(value) % 4096));
    return 0;
}
