# One static library per subsystem folder: the Qt-free core from the folder's own
# sources, and the forms from its "ui" folder in a second library that may use Qt.
#
# quz_subsystem(<name> [DEPS core libs...] [UI_DEPS ui libs...] [LIBS external libs...])
function(quz_subsystem name)
  cmake_parse_arguments(Q "" "" "DEPS;UI_DEPS;LIBS;UI_LIBS" ${ARGN})
  file(GLOB core_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT core_src)
    set(core_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(quz_${name} STATIC ${core_src})
  target_include_directories(quz_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(quz_${name} PUBLIC ${Q_DEPS} ${Q_LIBS})
  target_compile_definitions(quz_${name} PUBLIC QUZ_SOURCE_DATA_DIR="${QUZ_SOURCE_DATA_DIR}")

  file(GLOB ui_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(NOT ui_src)
    set(ui_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(quz_${name}_ui STATIC ${ui_src})
  set_target_properties(quz_${name}_ui PROPERTIES AUTOMOC ON)
  target_link_libraries(quz_${name}_ui PUBLIC quz_${name} ${Q_UI_DEPS} ${Q_UI_LIBS}
    Qt6::Widgets Qt6::PrintSupport)
endfunction()

# quz_test(<name> SOURCES_DIR <dir> LIBS ...): one GoogleTest executable for a folder of
# tests, registered with CTest. Tests of forms run on Qt's offscreen platform; those that
# need OpenGL ask for GL and run on the X server ./test starts.
function(quz_test name)
  cmake_parse_arguments(Q "QT;GL" "" "LIBS;SOURCES" ${ARGN})
  if(Q_QT OR Q_GL)
    set(main ${CMAKE_SOURCE_DIR}/tests/common/main_qt.cpp ${CMAKE_SOURCE_DIR}/tests/common/gancio_usato.cpp)
  else()
    set(main ${CMAKE_SOURCE_DIR}/tests/common/main_core.cpp)
  endif()
  add_executable(test_${name} ${Q_SOURCES} ${main} ${CMAKE_SOURCE_DIR}/tests/common/fixtures.cpp
    ${CMAKE_SOURCE_DIR}/tests/common/risposte_usate.cpp)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(test_${name} PRIVATE ${Q_LIBS} GTest::gtest GTest::gmock)
  if(Q_QT OR Q_GL)
    target_link_libraries(test_${name} PRIVATE quz_platform_ui Qt6::Widgets)
  endif()
  add_test(NAME ${name} COMMAND test_${name})
  if(QUZ_FIXTURE_ALBERO)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${QUZ_FIXTURE_ALBERO})
  endif()
  if(Q_GL)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb"
      SKIP_REGULAR_EXPRESSION "No X display: every test of this program is skipped")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
