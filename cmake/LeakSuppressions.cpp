// Compiled into every program of the sanitizer build: SDL and the graphics drivers keep a few blocks until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\nleak:libEGL\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libglapi\n"
           "leak:libdbus\nleak:libX11\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A library that has been unloaded has no name to be suppressed by.
extern "C" int dlclose(void*) {
    return 0;
}

// Tracking dynamic thread-local storage misreads the drivers' blocks, and now and then crashes the leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
