/*
 * Turns a program's option table into the text of a bash script with one completion function. At
 * run time that function first walks the words before the cursor, counting the values an option
 * still awaits, then picks its replies: values first, option names next, file names last.
 */
#include "bash_completion.h"

#include <string_view>
#include <vector>

#include "common/cli/cmdline.h"

namespace plots {
namespace {

std::string joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (const std::string_view word : words) text.append(text.empty() ? "" : " ").append(word);
  return text;
}

}  // namespace

std::string bash_completion(const ToolProfile& profile) {
  const std::vector<OptionDescription> options = describe_options(profile);
  const std::string program(profile.program_name);
  std::string function = "_";
  function += program;
  std::vector<std::string_view> names;
  names.reserve(options.size());
  for (const OptionDescription& option : options) names.push_back(option.name);

  std::string script = "# bash completion of ";
  script.append(program).append(", made from its option table.\n");
  script += function + "() {\n";
  script += R"(  local cur="${COMP_WORDS[COMP_CWORD]}"
  local option="" left=0 given=0 ended=0 word i
  # The words before the one completed: which option's values are still to come.
  for ((i = 1; i < COMP_CWORD; i++)); do
    word="${COMP_WORDS[i]}"
    if ((left > 0)); then
      left=$((left - 1))
      given=$((given + 1))
      continue
    fi
    option=""
    ((ended)) && continue
    case "$word" in
      --) ended=1 ;;
)";
  // Options without values need no arm. After "-offset 1" the walk ends with left=1 and given=1,
  // so the second value is still awaited.
  for (const OptionDescription& option : options)
    if (option.values > 0)
      script += "      " + std::string(option.name) + ") option=\"$word\" left=" + std::to_string(option.values) +
                " given=0 ;;\n";
  script += R"(    esac
  done
  COMPREPLY=()
  if ((left > 0)); then
    case "$option:$given" in
)";
  // The arms match only given=0, since the table describes just an option's first value;
  // "-offset:1" finds none and leaves COMPREPLY empty.
  for (const OptionDescription& option : options) {
    if (!option.words.empty())
      script += "      " + std::string(option.name) + ":0) COMPREPLY=($(compgen -W \"" + joined(option.words) +
                "\" -- \"$cur\")) ;;\n";
    if (option.names_file)
      script += "      " + std::string(option.name) + ":0) COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n";
  }
  // Returning even without a match keeps an awaited value that begins with "-" from being
  // completed as an option, as the parser takes it whatever it looks like.
  script += R"(    esac
    return 0
  fi
  if ((!ended)) && [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W ")" +
            joined(names) + R"(" -- "$cur"))
    return 0
  fi
  COMPREPLY=($(compgen -f -- "$cur"))
}
)";
  script.append("complete -o filenames -F ").append(function).append(" ").append(program).append("\n");
  return script;
}

}  // namespace plots
