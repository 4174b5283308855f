// Keeps the leak check of a sanitized build from reporting memory that the system's libraries still hold.
#ifdef __SANITIZE_ADDRESS__

/// Fontconfig stores offsets in place of pointers, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// The graphics driver stays loaded, so that what its globals point to is still reachable at the end.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

#endif
