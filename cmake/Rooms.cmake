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

set(VELK_QML_DIR ${PROJECT_BINARY_DIR}/qml)

# velk_qml_room(<name> URI <uri> SOURCES <file>... QML <file>... USES <target>... [IMPORTS <uri>...])
#
# A room that is also a QML module, found at run time below qrc:/qml. IMPORTS names the modules that its
# C++ types build on. Qt 6.4 wants a layout to import its own module to see that module's C++ types, and its
# tools follow a base class only if it is written with its namespace.
function(velk_qml_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "URI" "SOURCES;QML;USES;IMPORTS")
    velk_room(${name} SOURCES ${room_SOURCES} USES Qt6::Quick ${room_USES})
    # The generated type registration includes headers by their bare names.
    target_include_directories(velk_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_precompile_headers(velk_${name} PRIVATE <QQmlEngine> <QQuickItem>)
    # Layouts hold no logic worth compiling to C++.
    set_target_properties(velk_${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    string(REPLACE . / path ${room_URI})
    qt_add_qml_module(velk_${name}
        URI ${room_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${VELK_QML_DIR}/${path}
        IMPORT_PATH ${VELK_QML_DIR}
        DEPENDENCIES QtQuick ${room_IMPORTS}
        QML_FILES ${room_QML}
    )
endfunction()
