# Assembles the browser page in OUT: the program's three files from BUILT, the page's own files
# from SOURCE, the icons from ICONS (icon-<n>.png for each of SIZES, and the maskable one). index.html learns the
# sizes of the program's files (for the loading line) and the build's version, which the service
# worker names its cache by and which the page asks for the loader and the program with; each text, program and data file gets a .gz (GZIP) and a .br
# (BROTLI) beside it for a server to send in its place.
# cmake -DBUILT=... -DSOURCE=... -DICONS=... -DSIZES=... -DOUT=... -DGZIP=... -DBROTLI=... -P

file(MAKE_DIRECTORY ${OUT})
# What an earlier build left (its compressed files, icons of other sizes), and nothing else.
file(GLOB stale ${OUT}/dnk.* ${OUT}/index.html* ${OUT}/loader.js* ${OUT}/sw.js* ${OUT}/icon-*.png)
if(stale)
  file(REMOVE ${stale})
endif()

set(program dnk.js dnk.wasm dnk.data)
set(own loader.js dnk.webmanifest)
foreach(f IN LISTS program)
  file(COPY_FILE ${BUILT}/${f} ${OUT}/${f})
endforeach()
foreach(f IN LISTS own)
  file(COPY_FILE ${SOURCE}/${f} ${OUT}/${f})
endforeach()
set(icons)
foreach(n IN LISTS SIZES)
  file(COPY_FILE ${ICONS}/${n}x${n}/denko-maxidrall.png ${OUT}/icon-${n}.png)
  list(APPEND icons icon-${n}.png)
endforeach()
file(COPY_FILE ${ICONS}/maskable-512.png ${OUT}/icon-maskable-512.png)
list(APPEND icons icon-maskable-512.png)

# The version: every file of the build that the page loads.
set(hashes)
set(sizes)
foreach(f IN LISTS program own icons)
  file(SHA256 ${OUT}/${f} h)
  string(APPEND hashes ${h})
endforeach()
file(SHA256 ${SOURCE}/index.html h)
file(SHA256 ${SOURCE}/sw.js.in h2)
file(SHA256 ${SOURCE}/texts.js h3)
string(SHA256 version "${hashes}${h}${h2}${h3}")
string(SUBSTRING ${version} 0 16 DNK_PAGE_VERSION)
foreach(f IN LISTS program)
  file(SIZE ${OUT}/${f} n)
  list(APPEND sizes "\"${f}\": ${n}")
endforeach()
list(JOIN sizes ", " sizes)
set(DNK_PAGE "{ \"version\": \"${DNK_PAGE_VERSION}\", \"files\": { ${sizes} } }")
# The page's texts stand in index.html itself, so that even a loader that fails to load is named.
file(READ ${SOURCE}/texts.js DNK_TEXTS)
configure_file(${SOURCE}/index.html ${OUT}/index.html @ONLY)

set(cached "\"./\"" "\"index.html\"")
foreach(f dnk.webmanifest ${icons})
  list(APPEND cached "\"${f}\"")
endforeach()
foreach(f loader.js ${program})
  list(APPEND cached "\"${f}?v=${DNK_PAGE_VERSION}\"")
endforeach()
list(JOIN cached ", " DNK_PAGE_CACHED)
set(DNK_PAGE_CACHED "[${DNK_PAGE_CACHED}]")
configure_file(${SOURCE}/sw.js.in ${OUT}/sw.js @ONLY)

foreach(f index.html sw.js ${program} ${own})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${OUT}/${f} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${OUT}/${f} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
