#include "web/dynamic_library.h"

#include <dlfcn.h>

namespace dq::web {

DynamicLibrary::DynamicLibrary(const char* fileName) {
    // RTLD_LOCAL: the library's symbols are reached through Find only, so none of them can
    // take the place of a symbol of the program or of a library loaded later.
    handle_ = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

void* DynamicLibrary::Symbol(const char* name) const {
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace dq::web
