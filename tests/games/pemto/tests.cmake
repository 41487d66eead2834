# The ball game in one program (the game is linked once): the play logic on the physics world
# (launches, merges, the saved layout, a golden replay), the root, and the windows (the main
# loop, round ends, rewards, the saved record).
playbox_tests(games_pemto_tests "games/pemto/logic;games/pemto/root;games/pemto/ui"
  app_launch games_pemto_ui native test_support)
# The play screen and every window drawn offscreen at both screen sizes, written under the build
# folder ("screens/") for review (software rasterizer, whose threads the leak check cannot scan).
set(games_pemto_screens_tests_PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:strict_string_checks=1")
playbox_tests(games_pemto_screens_tests games/pemto/screens app_launch games_pemto_ui native engine_render test_support)
# The screenshot tests start the game through the play fixture of the window tests, whose source
# sits in their folder, outside this program's glob.
target_sources(games_pemto_screens_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ui/PemtoPlayFixture.cpp)
