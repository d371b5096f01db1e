// The C++ library's own failures (a string that would outgrow max_size(), substr() past the end,
// new that finds no memory), raised without its std::logic_error family. The library keeps all its
// throw helpers in one object whose std::logic_error constructors bring in the copy-on-write
// string and more: some 85 KB of a 175 KB program. Defined here, in an object linked into the
// program itself, the helpers come before the library's, and that object stays out.
//
// Nothing catches the standard types by name: the window procedures catch std::exception and show
// its text like any other failure, so a Failure serves as well. Should code start to use a helper
// that is missing here, the library's object comes back and the link fails with "multiple
// definition": add that helper here.
#include <new>

#include "platform/Failure.h"

namespace std {

void __throw_bad_alloc() {
  throw bad_alloc();
}

void __throw_bad_array_new_length() {
  throw bad_array_new_length();
}

void __throw_length_error(const char* what) {
  throw platform::Failure(what);
}

void __throw_logic_error(const char* what) {
  throw platform::Failure(what);
}

// The text is the library's printf format with its directives left unfilled: enough to tell
// which check failed.
void __throw_out_of_range_fmt(const char* format, ...) {
  throw platform::Failure(format);
}

}  // namespace std
