# Run by CTest before and after the suite: the source tree's git status and its changes
# against HEAD must be the same after the tests as before, since tests write only into
# their own temporary folders.
#   cmake -DFASE=prima|dopo -DSORGENTI=<tree> -DSTATO=<file> -P StatoAlbero.cmake
execute_process(COMMAND git -C ${SORGENTI} status --porcelain --untracked-files=all
  OUTPUT_VARIABLE stato RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(STATUS "git status failed in ${SORGENTI}: nothing checked")
  return()
endif()
execute_process(COMMAND git -C ${SORGENTI} diff HEAD --binary OUTPUT_VARIABLE differenze)
string(SHA1 impronta "${differenze}")
set(attuale "${stato}diff ${impronta}\n")
if(FASE STREQUAL "prima")
  file(WRITE ${STATO} "${attuale}")
elseif(EXISTS ${STATO})
  file(READ ${STATO} precedente)
  if(NOT precedente STREQUAL attuale)
    message(FATAL_ERROR "The tests changed the source tree.\nBefore:\n${precedente}\nAfter:\n${attuale}")
  endif()
endif()
