# cmake -DIN=<file> -DOUT=<file.gz> -P gzip_file.cmake: OUT is IN compressed in gzip form.
file(ARCHIVE_CREATE OUTPUT "${OUT}" PATHS "${IN}" FORMAT raw COMPRESSION GZip
     COMPRESSION_LEVEL 9)
