# Which folders' files may include which headers: the layers of the plain
# libraries. For each file the first rule whose pattern matches its path
# holds; an include that matches none of that rule's patterns is wrong.
# The engine's plain headers hold the table's state and the move, no step,
# so the players may read them while the engine's steps call the players.
set(plain_engine "^engine/(AppState|Clock|FaceUpRule|GameTable|Move|MoveRecord|Player|SearchLevel)\\.h$")

include_rule("^cards/" "^cards/")
include_rule("${plain_engine}" "^cards/" "${plain_engine}" "^resources/ResourceIds\\.h$")
include_rule("^players/" "^cards/" "^players/" "${plain_engine}")
include_rule("^engine/" "^cards/" "^engine/" "^players/[^/]+$" "^resources/" "^table/TableLayout\\.h$")
