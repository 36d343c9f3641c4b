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

  file(GLOB ui_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(NOT ui_src)
    set(ui_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(quz_${name}_ui STATIC ${ui_src})
  set_target_properties(quz_${name}_ui PROPERTIES AUTOMOC ON)
  target_link_libraries(quz_${name}_ui PUBLIC quz_${name} ${Q_UI_DEPS} ${Q_UI_LIBS}
    Qt6::Widgets Qt6::PrintSupport)
  quz_intestazioni_precompilate(quz_${name}_ui QUZ_PCH_FORMS ${QUZ_INTESTAZIONI_QT})
endfunction()

# Precompiled headers: the Qt widgets every form library reads, and GoogleTest for the test
# programs. One target of each kind compiles them and the others of that kind reuse its
# .gch, which needs the same compile flags: the Qt-free tests, the tests of forms and the
# form libraries are three kinds (Qt brings -fPIC and its own definitions).
set(QUZ_INTESTAZIONI_QT <QApplication> <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QString> <QVBoxLayout> <QWidget>)
set(QUZ_INTESTAZIONI_TEST <gtest/gtest.h> <gmock/gmock.h> <string> <vector>)

function(quz_intestazioni_precompilate target tipo)
  # GCC writes a pragma naming the .gch into its preprocessed output, so that ccache hashes
  # the header's .gch when its direct mode misses.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  get_property(primo GLOBAL PROPERTY ${tipo})
  if(primo)
    target_precompile_headers(${target} REUSE_FROM ${primo})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${tipo} ${target})
  endif()
endfunction()

# Some tests read the shipped data from the source tree (QUZ_SOURCE_DATA_DIR). The folder
# goes only to the test sources that name it, themselves or through a test header: any other
# object keeps a command line free of the tree's path, which ccache's direct mode needs to
# share it between build trees. It never goes to a target: the precompiled header would hold
# it, and no object that includes a .gch of another tree can be shared.
function(quz_dati_sorgente_ai_file)
  get_property(intestazioni GLOBAL PROPERTY QUZ_INTESTAZIONI_DATI_SORGENTE SET)
  if(NOT intestazioni)
    file(GLOB_RECURSE tutte CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.h)
    set(nomi)
    foreach(h ${tutte})
      file(STRINGS ${h} righe REGEX "QUZ_SOURCE_DATA_DIR")
      if(righe)
        get_filename_component(nome ${h} NAME)
        list(APPEND nomi ${nome})
      endif()
    endforeach()
    list(JOIN nomi "|" nomi)
    set_property(GLOBAL PROPERTY QUZ_INTESTAZIONI_DATI_SORGENTE "${nomi}")
  endif()
  get_property(nomi GLOBAL PROPERTY QUZ_INTESTAZIONI_DATI_SORGENTE)
  set(modello "QUZ_SOURCE_DATA_DIR")
  if(nomi)
    string(REPLACE "." "\\." nomi "${nomi}")
    set(modello "QUZ_SOURCE_DATA_DIR|#include \"[^\"]*(${nomi})\"")
  endif()
  foreach(sorgente ${ARGN})
    file(STRINGS ${sorgente} righe REGEX "${modello}")
    if(righe)
      set_property(SOURCE ${sorgente} PROPERTY COMPILE_DEFINITIONS
        QUZ_SOURCE_DATA_DIR="${QUZ_SOURCE_DATA_DIR}")
    endif()
  endforeach()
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
  quz_dati_sorgente_ai_file(${Q_SOURCES} ${main})
  add_test(NAME ${name} COMMAND test_${name})
  # A program that hangs fails after two minutes, many times what these take on a loaded
  # machine, instead of holding CTest for its default 1,500 s; the longer ones get their own
  # limit in tests/CMakeLists.txt.
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
  # GCC 12 loses the system-header status of the standard library's code when it comes from a
  # precompiled header, and then reports its own inlined std::string copies of the tests'
  # string literals as out of bounds or overflowing; the same files built without the header
  # are clean. The sanitizer build catches a real overflow of a test when it runs.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(test_${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
      -Wno-stringop-overread -Wno-restrict)
  endif()
  if(Q_QT OR Q_GL)
    target_link_libraries(test_${name} PRIVATE quz_platform_ui Qt6::Widgets)
    quz_intestazioni_precompilate(test_${name} QUZ_PCH_TEST_QT ${QUZ_INTESTAZIONI_TEST} ${QUZ_INTESTAZIONI_QT})
  else()
    # The Qt-free tests: "ctest -L core" runs them and the target tests_core builds them
    # (the sanitizer build of CI).
    quz_intestazioni_precompilate(test_${name} QUZ_PCH_TEST ${QUZ_INTESTAZIONI_TEST})
    set_tests_properties(${name} PROPERTIES LABELS core)
    add_dependencies(tests_core test_${name})
  endif()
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
