// std::terminate without the verbose handler. libstdc++'s default handler prints the escaping
// failure's demangled type name, and so links in a demangler: the 32-bit program grows by about
// 75 KB with it, much of the size budget CMakeLists.txt gives it. No failure reaches
// std::terminate in either program (SaverPlan's RunProgram and window procedures catch them all,
// and so does SaverPlanCheck's main), so the plain std::abort loses nothing. It must be an object
// of the program itself: by the time libstdc++ asks for the handler, the linker no longer searches
// our libraries and takes its own.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx
