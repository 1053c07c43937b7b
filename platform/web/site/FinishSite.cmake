# The last step of the site (cmake -P): writes the service worker with the site's version, a
# hash of every file it keeps, and then a .gz and a .br copy beside each file but the pictures,
# for hosts that serve them to browsers that accept them.
#   -DSITE_DIR=... -DWORKER_TEMPLATE=... -DWORKER=sw.js -DFILES=a;b;c -DGZIP=... -DBROTLI=...
foreach(var SITE_DIR WORKER_TEMPLATE WORKER FILES GZIP BROTLI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "FinishSite.cmake needs -D${var}=...")
  endif()
endforeach()

set(listing "")
set(quoted "")
foreach(f IN LISTS FILES)
  file(SHA256 ${SITE_DIR}/${f} hash)
  string(APPEND listing "${f} ${hash}\n")
  list(APPEND quoted "\"${f}\"")
endforeach()
file(SHA256 ${WORKER_TEMPLATE} hash)
string(APPEND listing "${WORKER} ${hash}\n")
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
list(JOIN quoted ", " SITE_FILES)
configure_file(${WORKER_TEMPLATE} ${SITE_DIR}/${WORKER} @ONLY)

# Copies of an earlier build of a file that is gone would be served in its place.
file(GLOB stale ${SITE_DIR}/*.gz ${SITE_DIR}/*.br)
if(stale)
  file(REMOVE ${stale})
endif()
foreach(f IN LISTS FILES WORKER)
  if(f MATCHES "\\.png$")
    continue()  # compressed already
  endif()
  # -n: no name or time in the header, so the same file gives the same bytes.
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE_DIR}/${f} RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${SITE_DIR}/${f} RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "cannot compress ${SITE_DIR}/${f}")
  endif()
endforeach()
message(STATUS "site version ${SITE_VERSION}")
