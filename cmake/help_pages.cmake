# Turns a program's help text (the file its --help prints) into its manual page or, for
# kelvora-cli, its bash completion, so the three never tell different stories.
#
# The help text's layout: a line at the left margin is a section title; a line indented by two
# is text, or an item's tag when the next line is indented by six; lines indented by six are
# the item's description. In SYNOPSIS every line stands on its own. In COMMANDS a tag's first
# word is the command; every option a tag names ("-o", "--page") is offered after it.
#
# Inputs: MODE (man or completion), HELP (the help text), OUT; for man also PROGRAM, VERSION.
cmake_minimum_required(VERSION 3.25)

file(READ "${HELP}" text)
# CMake lists split at ';' and bracket pairs would hide separators: keep both out of the way.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<open>" text "${text}")
string(REPLACE "]" "<close>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

function(restore_brackets var value)
  string(REPLACE "<semicolon>" ";" value "${value}")
  string(REPLACE "<open>" "[" value "${value}")
  string(REPLACE "<close>" "]" value "${value}")
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# Reads the text into SECTION_TITLES and, per section, the items: section_<n>_tags and
# section_<n>_bodies (parallel lists; an untagged paragraph line has an empty tag).
set(section_count 0)
list(LENGTH lines line_count)
math(EXPR last "${line_count} - 1")
set(section -1)
foreach(i RANGE 0 ${last})
  list(GET lines ${i} line)
  if(line MATCHES "^[A-Z]")
    math(EXPR section_count "${section_count} + 1")
    math(EXPR section "${section_count} - 1")
    set(section_${section}_title "${line}")
    set(section_${section}_tags "")
    set(section_${section}_bodies "")
    continue()
  endif()
  if(section LESS 0)
    continue()
  endif()
  if(line MATCHES "^      (.*)$")
    # A description line joins the last item's body.
    set(piece "${CMAKE_MATCH_1}")
    list(POP_BACK section_${section}_bodies body)
    list(APPEND section_${section}_bodies "${body} ${piece}")
  elseif(line MATCHES "^  (.*)$")
    set(content "${CMAKE_MATCH_1}")
    set(next_is_body FALSE)
    if(i LESS last)
      math(EXPR n "${i} + 1")
      list(GET lines ${n} next)
      if(next MATCHES "^      ")
        set(next_is_body TRUE)
      endif()
    endif()
    if(next_is_body)
      list(APPEND section_${section}_tags "${content}")
      list(APPEND section_${section}_bodies "<empty>")
    else()
      list(APPEND section_${section}_tags "<text>")
      list(APPEND section_${section}_bodies "${content}")
    endif()
  elseif(line STREQUAL "")
    list(APPEND section_${section}_tags "<break>")
    list(APPEND section_${section}_bodies "<empty>")
  else()
    message(FATAL_ERROR "${HELP}: line ${i} is indented by neither 2 nor 6 spaces: ${line}")
  endif()
endforeach()
# "<empty>" stood in for an empty body, which a list could not hold apart from a missing one.
foreach(s RANGE 0 ${section})
  list(TRANSFORM section_${s}_bodies REPLACE "^<empty> ?" "")
endforeach()

# Options named in a tag: words starting with one or two hyphens, after a space, '[' or '|'
# (matched on the tag as read, its brackets still stand-ins).
function(options_in tag var)
  string(REGEX MATCHALL "(^| |<open>|[|])--?[a-z][a-z-]*" found "${tag}")
  list(TRANSFORM found REPLACE "^( |<open>|[|])" "")
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

function(find_section title var)
  set(${var} -1 PARENT_SCOPE)
  foreach(s RANGE 0 ${section})
    if(section_${s}_title STREQUAL title)
      set(${var} ${s} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(roff_escape var value)
  restore_brackets(value "${value}")
  string(REPLACE "\\" "\\e" value "${value}")
  # Hyphens that begin a word (options, the NAME line's dash) are minus signs; those inside
  # words ("set-up", "kelvora-cli") stay hyphens.
  string(REGEX REPLACE "(^|[^A-Za-z0-9-])-" "\\1\\\\-" value "${value}")
  string(REPLACE "\\--" "\\-\\-" value "${value}")
  if(value MATCHES "^[.']")
    set(value "\\&${value}")
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# The tag with its first word in bold.
function(roff_tag var tag)
  roff_escape(tag "${tag}")
  if(tag MATCHES "^([^ ]+)( .*)?$")
    set(tag "\\fB${CMAKE_MATCH_1}\\fR${CMAKE_MATCH_2}")
  endif()
  set(${var} "${tag}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "man")
  string(TOUPPER "${PROGRAM}" title)
  set(page ".TH ${title} 1 \"\" \"Kelvora ${VERSION}\" \"User Commands\"\n")
  foreach(s RANGE 0 ${section})
    string(APPEND page ".SH ${section_${s}_title}\n")
    set(paragraph_open FALSE)
    list(LENGTH section_${s}_tags count)
    if(count EQUAL 0)
      continue()
    endif()
    math(EXPR last_item "${count} - 1")
    foreach(k RANGE 0 ${last_item})
      list(GET section_${s}_tags ${k} tag)
      list(GET section_${s}_bodies ${k} body)
      if(tag STREQUAL "<break>")
        set(paragraph_open FALSE)
      elseif(tag STREQUAL "<text>")
        if(section_${s}_title STREQUAL "SYNOPSIS")
          roff_tag(line "${body}")
          string(APPEND page "${line}\n.br\n")
        else()
          if(NOT paragraph_open AND k GREATER 0)
            string(APPEND page ".PP\n")
          endif()
          roff_escape(line "${body}")
          string(APPEND page "${line}\n")
          set(paragraph_open TRUE)
        endif()
      else()
        roff_tag(line "${tag}")
        roff_escape(description "${body}")
        string(APPEND page ".TP\n${line}\n${description}\n")
        set(paragraph_open FALSE)
      endif()
    endforeach()
  endforeach()
elseif(MODE STREQUAL "completion")
  find_section("COMMANDS" commands_section)
  find_section("OPTIONS" options_section)
  if(commands_section LESS 0 OR options_section LESS 0)
    message(FATAL_ERROR "${HELP}: a completion needs the sections COMMANDS and OPTIONS")
  endif()
  # What each option's value is: a file, a folder, something else, or none (a flag).
  set(file_options "")
  set(folder_options "")
  set(value_options "")
  foreach(tag IN LISTS section_${options_section}_tags)
    if(tag MATCHES "^(-[^ ]+) ([^ ]+)")
      set(option "${CMAKE_MATCH_1}")
      set(value "${CMAKE_MATCH_2}")
      if(value MATCHES "DIR")
        list(APPEND folder_options "${option}")
      elseif(value MATCHES "FILE|OUT")
        list(APPEND file_options "${option}")
      else()
        list(APPEND value_options "${option}")
      endif()
    endif()
  endforeach()
  # Per command, in the order of the help: its options and the words that may follow it
  # ("archive list", "cipher encode|decode").
  set(commands "")
  foreach(tag IN LISTS section_${commands_section}_tags)
    if(NOT tag MATCHES "^([a-z]+)( ([^ ]+))?")
      continue()
    endif()
    set(command "${CMAKE_MATCH_1}")
    set(second "${CMAKE_MATCH_3}")
    if(NOT command IN_LIST commands)
      list(APPEND commands "${command}")
      set(options_of_${command} "")
      set(words_of_${command} "")
    endif()
    options_in("${tag}" found)
    list(APPEND options_of_${command} ${found} --help)
    if(second MATCHES "^[a-z|]+$")
      string(REPLACE "|" ";" second "${second}")
      list(APPEND words_of_${command} ${second})
    endif()
  endforeach()
  set(cases "")
  foreach(command IN LISTS commands)
    list(REMOVE_DUPLICATES options_of_${command})
    list(REMOVE_DUPLICATES words_of_${command})
    list(JOIN options_of_${command} " " options)
    list(JOIN words_of_${command} " " words)
    string(APPEND cases "        ${command}) options=\"${options}\" words=\"${words}\" ;;\n")
  endforeach()
  list(JOIN commands " " command_words)
  # An empty alternative would be a syntax error in the script: such a case matches nothing.
  foreach(kind file folder value)
    list(JOIN ${kind}_options "|" ${kind}_case)
    if(${kind}_case STREQUAL "")
      set(${kind}_case "--no-option-of-this-kind")
    endif()
  endforeach()
  set(page [=[# bash completion for kelvora-cli, made from its help text at build time.
_kelvora_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "@command_words@ --help --version" -- "$cur")
        return
    fi
    case $prev in
        @file_case@)
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        @folder_case@)
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        @value_case@)
            return ;;
    esac
    local options="" words=""
    case ${COMP_WORDS[1]} in
@cases@    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    elif ((COMP_CWORD == 2)) && [[ -n $words ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
    else
        compopt -o filenames
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -F _kelvora_cli kelvora-cli
]=])
  string(CONFIGURE "${page}" page @ONLY)
else()
  message(FATAL_ERROR "help_pages.cmake: MODE must be man or completion")
endif()

# Written only when it changed, so what depends on it is not made again for nothing.
include("${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake")
kelvora_write_if_changed("${OUT}" "${page}")
