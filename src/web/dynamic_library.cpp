#include "web/dynamic_library.h"

#include <dlfcn.h>

namespace dq::web {
namespace {

std::string LastLoaderError() {
    const char* error = ::dlerror();
    return error != nullptr ? error : "unknown error";
}

}  // namespace

DynamicLibrary::DynamicLibrary(const char* fileName) {
    // RTLD_LOCAL: the library's symbols are reached through Find only, so none of them can
    // take the place of a symbol of the program or of a library loaded later.
    handle_ = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) error_ = LastLoaderError();
}

void* DynamicLibrary::Symbol(const char* name) {
    if (handle_ == nullptr) return nullptr;
    (void)::dlerror();
    void* symbol = ::dlsym(handle_, name);
    if (symbol == nullptr) error_ = LastLoaderError();
    return symbol;
}

}  // namespace dq::web
