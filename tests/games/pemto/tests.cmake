# The ball game in one program (the game is linked once): the play logic on the physics world
# (launches, merges, the saved layout, a golden replay), the root, and the windows (the main
# loop, round ends, rewards, the saved record).
playbox_tests(games_pemto_tests "games/pemto/logic;games/pemto/root;games/pemto/ui"
  app_launch games_pemto_ui native test_support)
