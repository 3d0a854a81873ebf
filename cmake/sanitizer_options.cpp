// The options every program of the sanitizer build starts with; ASAN_OPTIONS
// and LSAN_OPTIONS in the environment add to them and override them.
//
// intercept_tls_get_addr=0: the leak check at a program's end must not fall
// over in a program that passed. The runtime of GCC 12 (and of clang up to 16)
// records the thread-local block a library loaded at run time gets (the print
// support's libgnutls and libp11-kit, the JPEG plugin's libjpeg), and where the
// block starts 16 bytes into a page it takes the two words before it for the
// block's place and size, as a glibc before 2.25 laid it out. Today those words
// are the allocator's header, and the leak check, reading the range they make,
// dies at the exit ("Tracer caught signal 11 ... LeakSanitizer has encountered
// a fatal error"): now and then, in any process, whatever threads are running.
// Without the interception such blocks are still scanned for pointers: the
// dynamic linker allocates them, and the leak check counts what it allocates as
// reachable.
extern "C" __attribute__((visibility("default"), used, no_sanitize("address", "undefined"))) const char*
__asan_default_options() {
    return "intercept_tls_get_addr=0";
}
