// The library tests/common/exit_leak_check.cpp loads: one thread-local int,
// whose block the C library allocates at the first use in a thread.
namespace {
thread_local int t_slot = 0;
}

extern "C" __attribute__((visibility("default"))) int* orva_exit_check_slot() { return &t_slot; }
