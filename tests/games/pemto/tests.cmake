# Ball game play logic on the physics world: launches, merges, the saved layout, a golden replay.
playbox_tests(games_pemto_logic_tests games/pemto/logic games_pemto_logic native test_support)
playbox_tests(games_pemto_root_tests games/pemto/root app_launch games_pemto_ui native test_support)
# The ball game through its root and windows: the main loop, round ends, rewards, the saved record.
playbox_tests(games_pemto_ui_tests games/pemto/ui app_launch games_pemto_ui native test_support)
