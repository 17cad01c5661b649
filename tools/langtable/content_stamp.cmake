# cmake -DSTAMP=file -DINPUTS=a;b;... -P content_stamp.cmake
# Writes the digests of the inputs into STAMP, touching it only when a digest changed. A build
# step that depends on STAMP then follows the inputs' contents rather than their time stamps: a
# file put back with an older time stamp is still seen as changed.
set(digests "")
foreach(input IN LISTS INPUTS)
  if(EXISTS "${input}")
    file(SHA256 "${input}" digest)
  else()
    set(digest "missing")
  endif()
  string(APPEND digests "${digest} ${input}\n")
endforeach()
set(old "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" old)
endif()
if(NOT old STREQUAL digests)
  file(WRITE "${STAMP}" "${digests}")
endif()
