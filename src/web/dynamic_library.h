// A shared library opened while the program runs, for libraries that only some actions need:
// opening one at the first use keeps its loading and relocation out of every start.
//
//   web::DynamicLibrary library("libcurl.so.4");
//   decltype(&curl_easy_init) easyInit = nullptr;
//   if (library.IsOpen() && library.Find("curl_easy_init", easyInit)) ...
//
// The library stays loaded for the rest of the process, so the functions found in it stay
// valid after the object is gone.
#pragma once

namespace dq::web {

class DynamicLibrary {
  public:
    // Opens the library by its file name (a soname is looked for as the dynamic loader would).
    explicit DynamicLibrary(const char* fileName);

    bool IsOpen() const { return handle_ != nullptr; }

    // Sets function to the library's symbol name; false, and function null, when it lacks it.
    template <typename Function>
    bool Find(const char* name, Function*& function) const {
        function = reinterpret_cast<Function*>(Symbol(name));
        return function != nullptr;
    }

  private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
};

}  // namespace dq::web
