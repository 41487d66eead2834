# Ball game play logic on the physics world: launches, merges, the saved layout, a golden replay.
playbox_tests(games_pemto_logic_tests games/pemto/logic games_pemto_logic native test_support)
