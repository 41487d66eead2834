# Tile puzzle: the level solver over every shipped level, and building and dealing the largest stack.
playbox_bench(bench_brov3d brov3d tools_brov3d games_brov3d)
if(TARGET bench_brov3d)
  target_compile_definitions(bench_brov3d PRIVATE PLAYBOX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
