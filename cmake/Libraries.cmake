# orlivane_library(<folder> [PUBLIC ...] [PRIVATE ...]) makes a library of a subfolder, less its main.cpp.
#
# Its headers are reached as "<folder>/...", through an include root that holds a link to this folder alone.
# So a library sees only the folders that it links, and a wrong dependency fails to compile.
function(orlivane_library folder)
    set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
    list(REMOVE_ITEM sources ${directory}/main.cpp)

    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${directory} ${root}/${folder} SYMBOLIC)

    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(orlivane_${folder} STATIC ${sources})
    target_include_directories(orlivane_${folder} PUBLIC ${root})
    target_link_libraries(orlivane_${folder} ${ARGN})
endfunction()

# orlivane_program(<name> <folder>) makes a program of a library's main.cpp.
function(orlivane_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE orlivane_${folder} CLI11::CLI11)
endfunction()
