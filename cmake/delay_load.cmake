# Windows libraries that the first screen never calls are loaded by their
# first call instead of at start: the common dialogs and the print spooler
# (which brings the whole printing system, several megabytes, into every
# process that loads it), OLE Automation's strings and the shell's memory
# streams. Each gets a delay-import library made by dlltool from the
# toolchain's own import library, so every function it exports stays
# callable exactly as before.
#
# celdana_delay_load(<variable> <library> <dll>) sets <variable> to the
# delay-import library of lib<library>.a, for <dll>.
function(celdana_delay_load variable library dll)
  set(folder ${CMAKE_BINARY_DIR}/delay_load)
  set(archive ${folder}/lib${library}_delay.a)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${library}.a
                  OUTPUT_VARIABLE import OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${import}")
    message(FATAL_ERROR "No import library lib${library}.a in the toolchain")
  endif()
  if(NOT EXISTS ${archive} OR ${import} IS_NEWER_THAN ${archive})
    execute_process(COMMAND ${CMAKE_NM} --defined-only ${import}
                    OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${CMAKE_NM} could not read ${import}")
    endif()
    # Every import slot "__imp_Name" of the import library is one export.
    string(REGEX MATCHALL "__imp_[A-Za-z0-9_@?$]+" slots "${symbols}")
    list(REMOVE_DUPLICATES slots)
    set(exports "LIBRARY \"${dll}\"\nEXPORTS\n")
    foreach(slot IN LISTS slots)
      string(REPLACE "__imp_" "" name ${slot})
      string(APPEND exports "  ${name}\n")
    endforeach()
    file(MAKE_DIRECTORY ${folder})
    file(WRITE ${folder}/${library}.def "${exports}")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${library}.def --dllname ${dll}
                            --output-delaylib ${archive}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${CMAKE_DLLTOOL} could not make ${archive}")
    endif()
  endif()
  set(${variable} ${archive} PARENT_SCOPE)
endfunction()
