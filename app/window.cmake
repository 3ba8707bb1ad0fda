# The application, its main window and the table view, then the program.
add_library(zelwindow STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/CommandLine.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CustomBackFile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/DataFiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/DealReviewer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/EndSignals.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/HelpWindow.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MainFrame.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MatchFiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MatchKeeper.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MenuBuilder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MoveLogDock.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SaveQueue.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PaneTexts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ToolIcons.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TurnTimer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ZelApp.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ZelProgram.cpp
  ${PROJECT_SOURCE_DIR}/resources/help.qrc)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/CommandLine.cpp PROPERTIES
                            COMPILE_DEFINITIONS ZELVINE_VERSION="${PROJECT_VERSION}")
target_link_libraries(zelwindow PUBLIC zelengine zelmaster zelstatus zelmenu zelsettings zelinstance zeltable zeldialogs zelart zeli18n Qt6::Widgets)

add_executable(zelvine ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(zelvine PRIVATE zelwindow)

# The FHS, and Debian, keep games apart from other programs: /usr/games.
set(ZELVINE_INSTALL_GAMESDIR games CACHE PATH "Where the program is installed, below the prefix")
install(TARGETS zelvine RUNTIME DESTINATION ${ZELVINE_INSTALL_GAMESDIR})
# Stripping (--strip, and CPack's) leaves the compiler's notes in the
# program; they go too, as Debian's packages strip them.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZELVINE_INSTALL_GAMESDIR}/zelvine\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
