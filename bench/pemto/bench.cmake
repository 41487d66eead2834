# Ball game: one fixed step of a full table, beside the engine and bare Bullet with the same bodies.
playbox_bench(bench_pemto pemto games_pemto_logic)
if(TARGET bench_pemto)
  target_compile_definitions(bench_pemto PRIVATE PLAYBOX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
