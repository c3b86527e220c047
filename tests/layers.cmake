# Fails when a source file includes a header from a room above its own, or when a room below the GUI
# compiles against QtGui or QtWidgets. Run by CTest as "layers".
#
# A room is a folder that is one library: base/, net/, widgets/, chrome/, preview/, update/, each folder
# under engine/ and app/, and the files left at the top of app/ (start-up and main). A room includes from
# the rooms its line names, and from itself.
cmake_minimum_required(VERSION 3.25)
set(engine_rooms engine/signin engine/core engine/output engine/cut engine/upkeep engine/job)
set(app_rooms app/settings app/queue app/session app/links app/options app/downloads app/picker app/window)

set(allowed_base            base)
set(allowed_net             base net)
set(allowed_widgets         base net widgets)
set(allowed_chrome          base net widgets chrome)
set(allowed_preview         base net widgets preview)
set(allowed_update          base net update)
# The engine, bottom first: where cookies come from; running and reading the engine; what a download
# writes; the exact cut; keeping the engine current; the job, which uses them all.
set(allowed_engine/signin   base engine/signin)
set(allowed_engine/core     base engine/signin engine/core)
set(allowed_engine/output   base engine/signin engine/core engine/output)
set(allowed_engine/cut      base engine/core engine/cut)
set(allowed_engine/upkeep   base net engine/core engine/upkeep)
set(allowed_engine/job      base net ${engine_rooms})
# The window layer: the widget-free rooms first (what is kept, the queue, the session, links from
# outside), then the rooms with widgets (the cards, the picker), then the window that wires them.
set(allowed_app/settings    base ${engine_rooms} app/settings)
set(allowed_app/queue       base ${engine_rooms} app/settings app/queue)
set(allowed_app/session     base net ${engine_rooms} update app/settings app/queue app/session)
set(allowed_app/links       base net ${engine_rooms} update app/settings app/queue app/session app/links)
set(allowed_app/options     base widgets ${engine_rooms} app/settings app/options)
set(allowed_app/downloads   base widgets chrome ${engine_rooms} app/settings app/queue app/downloads)
set(allowed_app/picker      base widgets engine/core app/picker)
set(allowed_app/window      base net widgets chrome preview ${engine_rooms} update app/settings app/queue
                            app/session app/links app/options app/downloads app/picker app/window)
set(allowed_app             base net widgets chrome preview ${engine_rooms} update ${app_rooms} app)
# Rooms whose files compile without QtGui and QtWidgets.
set(widget_free base net ${engine_rooms} update app/settings app/queue app/session app/links)
set(all_rooms base net widgets chrome preview ${engine_rooms} update ${app_rooms} app)

# The room a path inside the tree belongs to: its folder two deep where that is a room, else its top
# folder.
function(room_of path out)
    string(REGEX MATCH "^[a-z_]+/[a-z_]+" two "${path}")
    string(REGEX MATCH "^[a-z_]+" one "${path}")
    if(two AND two IN_LIST all_rooms)
        set(${out} ${two} PARENT_SCOPE)
    else()
        set(${out} ${one} PARENT_SCOPE)
    endif()
endfunction()

set(bad "")
foreach(folder base net widgets chrome preview engine update app)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(f IN LISTS files)
        file(RELATIVE_PATH rel ${ROOT} ${f})
        room_of(${rel} room)
        if(NOT room IN_LIST all_rooms)
            string(APPEND bad "  ${rel}: in no room (a folder of its own needs a line in tests/layers.cmake)\n")
            continue()
        endif()
        file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            if(header MATCHES "^vorn/")
                continue() # generated build configuration
            endif()
            room_of(${header} used)
            if(NOT used IN_LIST allowed_${room})
                string(APPEND bad "  ${rel} (${room}): ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
# The rooms below the GUI compile without QtGui and QtWidgets.
if(BUILD AND EXISTS ${BUILD}/compile_commands.json)
    file(READ ${BUILD}/compile_commands.json db)
    string(JSON n LENGTH "${db}")
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
        string(JSON file GET "${db}" ${i} file)
        string(JSON cmd GET "${db}" ${i} command)
        # A file the build made (a batch of a room's files, its moc output) counts as its room's.
        file(RELATIVE_PATH rel ${BUILD} ${file})
        if(rel MATCHES "^\\.\\./")
            file(RELATIVE_PATH rel ${ROOT} ${file})
        else()
            string(REGEX REPLACE "/(CMakeFiles|[a-z_]+_autogen)/.*" "" rel "${rel}")
            string(APPEND rel "/")
        endif()
        room_of(${rel} room)
        if(room IN_LIST widget_free AND cmd MATCHES "Qt(Gui|Widgets)")
            string(APPEND bad "  ${rel} compiles against QtGui or QtWidgets\n")
        endif()
    endforeach()
endif()
if(bad)
    message(FATAL_ERROR "Layering broken:\n${bad}")
endif()
