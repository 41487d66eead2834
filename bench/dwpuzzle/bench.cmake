# Water-sort benchmarks: the level solver on the shipped tables.
playbox_bench(bench_dwpuzzle dwpuzzle tools_dwpuzzle_solver nlohmann_json::nlohmann_json)
target_compile_definitions(bench_dwpuzzle PRIVATE PLAYBOX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
