# Compiler settings, and the one way in which a layer is declared.

add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(MSVC)
    add_compile_options(/W4 /utf-8)
else()
    # Designated initialisers leave out whatever keeps its default.
    add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endif()

if(TAVRIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# tavrik_layer(<name> SOURCES <file>... LINKS <target>... [PRECOMPILED_FROM <layer>])
#
# A layer links only the layers below it, so a call in the wrong direction fails to build.
function(tavrik_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED_FROM" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_PRECOMPILED_FROM)
        target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED_FROM})
    endif()
endfunction()
