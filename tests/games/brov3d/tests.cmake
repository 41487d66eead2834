# Tile puzzle in one program (the game is linked once): the board, rules and props (with the
# game's board-facing data and windows), the level content with its solver, the launch, the
# game's data and its windows.
playbox_tests(games_brov3d_tests "games/brov3d/board;games/brov3d/launch;games/brov3d/game;games/brov3d/ui"
  app_launch engine_render games_brov3d tools_brov3d native test_support)
# The reset shared by the launch and window tests, and the flow record the resets install,
# sit beside their folders, outside the glob.
target_sources(games_brov3d_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Brov3DReset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowRecord.cpp)
