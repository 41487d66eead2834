# Tile puzzle: the board, rules and props (with the game's board-facing data and windows), and the
# level content with its solver.
playbox_tests(games_brov3d_board_tests games/brov3d/board games_brov3d tools_brov3d test_support)
playbox_tests(games_brov3d_launch_tests games/brov3d/launch app_launch games_brov3d native test_support)
playbox_tests(games_brov3d_game_tests games/brov3d/game games_brov3d native test_support)
playbox_tests(games_brov3d_ui_tests games/brov3d/ui app_launch engine_render games_brov3d tools_brov3d native test_support)
