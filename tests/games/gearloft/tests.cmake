# One program for the game's tests, so the game is linked once rather than once per folder; each
# folder still mirrors the library it tests.
playbox_tests(games_gearloft_tests
  "games/gearloft/core;games/gearloft/economy;games/gearloft/meta;games/gearloft/meta_activity;games/gearloft/world;games/gearloft/root;games/gearloft/ui_car;games/gearloft/ui_travel;games/gearloft/ui_welfare;games/gearloft/ui_main"
  app_launch games_gearloft_root native test_support)
# Screens drawn offscreen (software rasterizer, whose threads the leak check cannot scan).
set(games_gearloft_screens_tests_PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:strict_string_checks=1")
playbox_tests(games_gearloft_screens_tests games/gearloft/screens app_launch games_gearloft_root engine_render test_support)
# The screenshot tests start the game through the root fixture, whose source sits in its own
# folder, outside this program's glob.
target_sources(games_gearloft_screens_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/root/GearloftGameTest.cpp)
