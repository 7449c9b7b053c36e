# The build tree has the shape of an installation, so the client finds its files in either.
set(VELK_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(VELK_SHARE_DIR ${PROJECT_BINARY_DIR}/share/velk-mobile)

# velk_room(<name> SOURCES <file>... [USES <target>...] [PRIVATE_USES <target>...])
#
# Makes a folder of src/ the static library velk_<name>. A room uses only rooms below it.
function(velk_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES;PRIVATE_USES")
    add_library(velk_${name} STATIC ${room_SOURCES})
    target_include_directories(velk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velk_${name} PUBLIC ${room_USES} PRIVATE ${room_PRIVATE_USES})
endfunction()
