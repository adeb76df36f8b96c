# Read by CTest after the engine's tests are listed.
#
# The window tests open a real display's GL context and close it again, and the graphics driver
# that it loads is unloaded with it, before the leak check at the end of the process. What the
# driver keeps for the whole process is then reachable from nothing, and the driver is built
# without frame pointers, so the quick unwinder stops at its first frame, whose module is gone and
# cannot be named. The full unwinder walks on to the driver's loader, libEGL, which stays loaded
# and which tests/leaks.supp names; our own code in these tests stays under the leak check.
set_tests_properties(
  WindowTest.FullScreenFillsAScreenThatNoWindowManagerLooksAfter
  WindowTest.AWindowOpensWithinTheUsablePartOfTheScreen
  WindowTest.AFramedWindowFitsTheScreenFrameAndAll
  WindowTest.TheKeysOfAKeypadTypeWithoutATextField
  WindowTest.TheCloseButtonAsksToCloseAndATerminationSignalCloses
  PROPERTIES ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
