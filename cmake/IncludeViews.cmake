# Include views: folders of symbolic links under the build tree, one per layer, each holding only the
# headers that layer may include. A library compiled against its view cannot reach past its wall even
# by accident: the include is simply not found.
#
#   ENGINE_FULL_VIEW    engine/ whole, internals included           (engine's own sources)
#   ENGINE_PUBLIC_VIEW  engine/ without its detail/ and sdl/ folders (everyone above engine)
#   GAME_VIEW           game/, the public engine headers come from ENGINE_PUBLIC_VIEW, and SDL2/ and
#                       box2d/ headers that stop the build with a message naming the wall
#   GAME_PUBLIC_VIEW    game/                                       (app, tests, tools above game)
#   SESSION_VIEW        session/                                    (app, tests, bench, fuzz); the
#                       session itself compiles against GAME_VIEW and this, so the game's walls
#                       hold for it too
#
# The views are rebuilt at every configure; a header added or removed re-runs configure through the
# CONFIGURE_DEPENDS globs below.

set(CRASHCOURSE_VIEWS ${CMAKE_BINARY_DIR}/include-views)
set(ENGINE_FULL_VIEW ${CRASHCOURSE_VIEWS}/engine-full)
set(ENGINE_PUBLIC_VIEW ${CRASHCOURSE_VIEWS}/engine-public)
set(GAME_VIEW ${CRASHCOURSE_VIEWS}/game)
set(GAME_PUBLIC_VIEW ${CRASHCOURSE_VIEWS}/game-public)
set(SESSION_VIEW ${CRASHCOURSE_VIEWS}/session)
file(REMOVE_RECURSE ${CRASHCOURSE_VIEWS})

function(crashcourse_link_folder view name)
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)
endfunction()

crashcourse_link_folder(${ENGINE_FULL_VIEW} engine)
crashcourse_link_folder(${GAME_VIEW} game)
crashcourse_link_folder(${GAME_PUBLIC_VIEW} game)
crashcourse_link_folder(${SESSION_VIEW} session)

# The public engine: every header that is not inside a detail/ or sdl/ folder.
file(GLOB_RECURSE ENGINE_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/engine/*.h)
foreach(header ${ENGINE_HEADERS})
    if(header MATCHES "/(detail|sdl)/")
        continue()
    endif()
    get_filename_component(folder ${ENGINE_PUBLIC_VIEW}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${ENGINE_PUBLIC_VIEW}/${header} SYMBOLIC)
endforeach()

# Game code talks to the engine, never to the libraries under it. Their headers are on the system's
# include path, so the game's view shadows each one with a header that fails with the reason.
function(crashcourse_wall_off library folder)
    file(GLOB headers RELATIVE ${folder} ${folder}/*.h)
    get_filename_component(name ${folder} NAME)
    foreach(header ${headers})
        file(WRITE ${GAME_VIEW}/${name}/${header}
             "#error \"layer wall: game code may not include ${library} (${name}/${header}); "
             "use the engine's own types (engine/), and keep ${library} inside the engine\"\n")
    endforeach()
endfunction()

# The libraries' own header folders (SDL2/, box2d/) among the include folders pkg-config gives.
foreach(folder ${SDL2_INCLUDE_DIRS} ${BOX2D_INCLUDE_DIRS})
    get_filename_component(name ${folder} NAME)
    if(name STREQUAL "SDL2")
        crashcourse_wall_off(SDL2 ${folder})
    elseif(name STREQUAL "box2d")
        crashcourse_wall_off(Box2D ${folder})
    endif()
endforeach()
