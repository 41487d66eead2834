# Water-sort tests: the shipped level tables against the solver, and the game played through
# its packaged assets.
playbox_tests(games_dwpuzzle_level_tests games/dwpuzzle/levels tools_dwpuzzle_solver nlohmann_json::nlohmann_json)
playbox_tests(games_dwpuzzle_tests games/dwpuzzle/game games_dwpuzzle app_launch engine_render tools_dwpuzzle_solver native
              test_support)
