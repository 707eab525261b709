# Turns a data file of core/data/ into a C++ source holding it as a raw string,
# so the tables are compiled into the binary and nothing is read at run time.
function(veskar_embed_data target symbol file)
  set(src "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DIN=${src} -DOUT=${out} -DSYMBOL=${symbol} -DNAME=${file}
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedDataRun.cmake"
    DEPENDS "${src}" "${PROJECT_SOURCE_DIR}/cmake/EmbedDataRun.cmake"
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE "${out}")
  # The tables are longer than the shortest literal the standard guarantees; both compilers take them.
  set_source_files_properties("${out}" PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
