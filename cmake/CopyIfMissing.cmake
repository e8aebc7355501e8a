# cmake -DSRC=<file> -DDST=<file> -P CopyIfMissing.cmake: copies only when DST does not exist,
# so what a player saved in the game directory survives a rebuild.
if(NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
