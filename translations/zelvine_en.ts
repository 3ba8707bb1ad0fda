<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>strings</name>
    <message>
        <source>Zelvine(ゼルヴィン)</source>
        <comment>128</comment>
        <translation>Zelvine</translation>
    </message>
    <message>
        <source> </source>
        <comment>57345</comment>
        <translation> </translation>
    </message>
    <message>
        <source>左側</source>
        <comment>57360</comment>
        <translation>Left</translation>
    </message>
    <message>
        <source>向かい側</source>
        <comment>57361</comment>
        <translation>Across</translation>
    </message>
    <message>
        <source>右側</source>
        <comment>57362</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>自分</source>
        <comment>57363</comment>
        <translation>Me</translation>
    </message>
    <message>
        <source>あや</source>
        <comment>57364</comment>
        <translation>Aya</translation>
    </message>
    <message>
        <source>かずこ</source>
        <comment>57365</comment>
        <translation>Kazuko</translation>
    </message>
    <message>
        <source>さゆり</source>
        <comment>57366</comment>
        <translation>Sayuri</translation>
    </message>
    <message>
        <source>わたし</source>
        <comment>57367</comment>
        <translation>Me</translation>
    </message>
    <message>
        <source>プレイヤーの設定</source>
        <comment>57370</comment>
        <translation>Players</translation>
    </message>
    <message>
        <source>ルールの設定</source>
        <comment>57371</comment>
        <translation>Rules</translation>
    </message>
    <message>
        <source>ｱﾄﾞﾊﾞｲｻﾞｰの腕前(&amp;S)</source>
        <comment>57372</comment>
        <translation>Advisor's &amp;skill</translation>
    </message>
    <message>
        <source>がﾘｰﾄﾞ</source>
        <comment>57373</comment>
        <translation>Lead: %1</translation>
    </message>
    <message>
        <source>の番</source>
        <comment>57374</comment>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>番手</source>
        <comment>57375</comment>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>%1の勝ちです。
もう一度遊びますか？</source>
        <comment>57443</comment>
        <translation>%1 wins.
Play again?</translation>
    </message>
    <message>
        <source>%1 文字以内で入力してください。</source>
        <comment>61716</comment>
        <translation>Please enter no more than %1 characters.</translation>
    </message>
    <message>
        <source>クラブ</source>
        <comment>57480</comment>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>ダイヤ</source>
        <comment>57481</comment>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>ハート</source>
        <comment>57482</comment>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>スペード</source>
        <comment>57483</comment>
        <translation>Spades</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <comment>57484</comment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>テーブル</source>
        <comment>57485</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>場札 %1</source>
        <comment>57486</comment>
        <translation>Centre pile: %1</translation>
    </message>
    <message>
        <source>場札なし</source>
        <comment>57487</comment>
        <translation>Centre pile empty</translation>
    </message>
    <message>
        <source>マーク %1</source>
        <comment>57488</comment>
        <translation>Suit in play: %1</translation>
    </message>
    <message>
        <source>マークなし</source>
        <comment>57489</comment>
        <translation>No suit in play</translation>
    </message>
    <message numerus="yes">
        <source>山札 %n枚</source>
        <comment>57490</comment>
        <translation>
            <numerusform>Deck: %n card</numerusform>
            <numerusform>Deck: %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>手札 %n枚</source>
        <comment>57491</comment>
        <translation>
            <numerusform>Hand: %n card</numerusform>
            <numerusform>Hand: %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>出せる</source>
        <comment>57492</comment>
        <translation>Playable</translation>
    </message>
    <message>
        <source>出せない</source>
        <comment>57493</comment>
        <translation>Not playable</translation>
    </message>
    <message>
        <source>ヒント: 出す</source>
        <comment>57494</comment>
        <translation>Hint: play</translation>
    </message>
    <message>
        <source>ヒント: 伏せる</source>
        <comment>57495</comment>
        <translation>Hint: put down</translation>
    </message>
    <message>
        <source>%1が%2を出しました</source>
        <comment>57496</comment>
        <translation>%1 played %2</translation>
    </message>
    <message>
        <source>%1がカードを伏せました</source>
        <comment>57497</comment>
        <translation>%1 put a card face down</translation>
    </message>
    <message>
        <source>格子</source>
        <comment>57500</comment>
        <translation>Lattice</translation>
    </message>
    <message>
        <source>アーガイル</source>
        <comment>57501</comment>
        <translation>Argyle</translation>
    </message>
    <message>
        <source>水玉</source>
        <comment>57502</comment>
        <translation>Polka dots</translation>
    </message>
    <message>
        <source>夜空</source>
        <comment>57503</comment>
        <translation>Night sky</translation>
    </message>
    <message>
        <source>額縁</source>
        <comment>57504</comment>
        <translation>Frames</translation>
    </message>
    <message>
        <source>波</source>
        <comment>57505</comment>
        <translation>Waves</translation>
    </message>
    <message>
        <source>うろこ</source>
        <comment>57506</comment>
        <translation>Scales</translation>
    </message>
    <message>
        <source>タータン</source>
        <comment>57507</comment>
        <translation>Tartan</translation>
    </message>
    <message>
        <source>放射</source>
        <comment>57508</comment>
        <translation>Sunburst</translation>
    </message>
    <message>
        <source>桜</source>
        <comment>57509</comment>
        <translation>Cherry blossom</translation>
    </message>
    <message>
        <source>山形</source>
        <comment>57510</comment>
        <translation>Chevrons</translation>
    </message>
    <message>
        <source>貼り付け用</source>
        <comment>57511</comment>
        <translation>Your own picture</translation>
    </message>
    <message>
        <source>A</source>
        <comment>57512</comment>
        <translation>Ace</translation>
    </message>
    <message>
        <source>J</source>
        <comment>57513</comment>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>57514</comment>
        <translation>Queen</translation>
    </message>
    <message>
        <source>K</source>
        <comment>57515</comment>
        <translation>King</translation>
    </message>
    <message>
        <source>、</source>
        <comment>57516</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>おすすめ</source>
        <comment>57517</comment>
        <translation>advised</translation>
    </message>
    <message>
        <source>%1が%2を伏せました</source>
        <comment>57520</comment>
        <translation>%1 put %2 face down</translation>
    </message>
    <message>
        <source>%1が%2を引きました（山札 残り%3枚）</source>
        <comment>57521</comment>
        <translation>%1 drew %2, %3 cards left in the deck</translation>
    </message>
    <message>
        <source>%1は出せません</source>
        <comment>57522</comment>
        <translation>%1 is not playable</translation>
    </message>
    <message>
        <source>%1が%2を出し、マークを%3にしました</source>
        <comment>57523</comment>
        <translation>%1 played %2 and named %3</translation>
    </message>
    <message>
        <source>%1回目が終わりました。得点: %2</source>
        <comment>57524</comment>
        <translation>Deal %1 is over. Scores: %2</translation>
    </message>
    <message>
        <source>%1 %2点</source>
        <comment>57525</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>。</source>
        <comment>57526</comment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1回目</source>
        <comment>57527</comment>
        <translation>Deal %1</translation>
    </message>
    <message>
        <source>合計</source>
        <comment>57528</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>合計: %1</source>
        <comment>57529</comment>
        <translation>Totals: %1</translation>
    </message>
    <message>
        <source>Zelvineのロゴ</source>
        <comment>57530</comment>
        <translation>Zelvine logo</translation>
    </message>
    <message>
        <source>%1回目: %2</source>
        <comment>57531</comment>
        <translation>Deal %1: %2</translation>
    </message>
    <message>
        <source>これまでの成績をすべて消去しますか？</source>
        <comment>61717</comment>
        <translation>Clear the whole record so far?</translation>
    </message>
    <message>
        <source>Zelvineはすでに起動していますが、応答がありません。
起動中のZelvineを終了してから、起動し直してください。</source>
        <comment>61718</comment>
        <translation>Zelvine is already running but does not answer.
Close the running game, then start Zelvine again.</translation>
    </message>
    <message>
        <source>入門</source>
        <comment>61720</comment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中級</source>
        <comment>61721</comment>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>名人</source>
        <comment>61722</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>達人</source>
        <comment>61723</comment>
        <translation>Master</translation>
    </message>
    <message>
        <source>休み</source>
        <comment>61725</comment>
        <translation>sits out</translation>
    </message>
    <message>
        <source>この卓の合計（最近%1回）</source>
        <comment>61726</comment>
        <translation>Totals at this table (last %1)</translation>
    </message>
    <message>
        <source>相手の平均</source>
        <comment>61727</comment>
        <translation>Opponents' average</translation>
    </message>
    <message>
        <source>設定を変えると新しいマッチが始まり、いまのマッチは終わります。よろしいですか？</source>
        <comment>61732</comment>
        <translation>Changing these settings starts a new match, and the match in play ends. Go ahead?</translation>
    </message>
    <message>
        <source>スタート (F2) で開始</source>
        <comment>61751</comment>
        <translation>Press F2 or Start to begin</translation>
    </message>
    <message>
        <source>いまのマッチを終えて、新しいマッチを始めますか？</source>
        <comment>61752</comment>
        <translation>End the match in play and start a new one?</translation>
    </message>
    <message>
        <source>マッチと成績を保存できません：
%1
フォルダーに書き込めるか、ディスクに空きがあるか確かめてください。このまま遊べます。保存は次の手から試み直します。</source>
        <comment>61733</comment>
        <translation>The match and the record cannot be saved in:
%1
Check that the folder can be written to and that the disk has room. You can play on; saving is tried again from the next move.</translation>
    </message>
    <message>
        <source>今回のマッチの累計</source>
        <comment>61728</comment>
        <translation>This match so far</translation>
    </message>
    <message>
        <source>ゲームをスタート
ｽﾀｰﾄ</source>
        <comment>32768</comment>
        <translation>Start the game
Start</translation>
    </message>
    <message>
        <source>2回目以後自動的にスタート
自動ｽﾀｰﾄ</source>
        <comment>32769</comment>
        <translation>Start every deal after the first by itself
Auto start</translation>
    </message>
    <message>
        <source>プレイヤーの設定
ﾌﾟﾚｲﾔｰ</source>
        <comment>32770</comment>
        <translation>Set up the players
Players</translation>
    </message>
    <message>
        <source>ルールの設定
ﾙｰﾙ</source>
        <comment>32771</comment>
        <translation>Set up the rules
Rules</translation>
    </message>
    <message>
        <source>得点一覧表の表示
得点</source>
        <comment>32772</comment>
        <translation>Show the score table
Score</translation>
    </message>
    <message>
        <source>これまでの成績の表示
成績</source>
        <comment>32773</comment>
        <translation>Show the record so far
Statistics</translation>
    </message>
    <message>
        <source>カード裏模様を選択</source>
        <comment>32775</comment>
        <translation>Choose the card back</translation>
    </message>
    <message>
        <source>背景色の選択
背景色</source>
        <comment>32776</comment>
        <translation>Choose the table colour
Table colour</translation>
    </message>
    <message>
        <source>動画の設定
動画</source>
        <comment>32777</comment>
        <translation>Set up the animation
Animation</translation>
    </message>
    <message>
        <source>カード並べ替えをする/しない</source>
        <comment>32778</comment>
        <translation>Keep your hand sorted or not</translation>
    </message>
    <message>
        <source>アドバイザーによるヒントの表示/非表示
ﾋﾝﾄの表示/非表示</source>
        <comment>32779</comment>
        <translation>Show or hide the advisor's hint
Show/hide hint</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け
貼り付け</source>
        <comment>57637</comment>
        <translation>Paste the picture on the clipboard
Paste</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <comment>57664</comment>
        <translation>Show the program's information, version and copyright
About</translation>
    </message>
    <message>
        <source>ゲームを終了
終了</source>
        <comment>57665</comment>
        <translation>End the game
Exit</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧
ﾍﾙﾌﾟ目次 </source>
        <comment>57666</comment>
        <translation>List the help topics
Help topics</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟの使い方を表示
ﾍﾙﾌﾟ</source>
        <comment>57668</comment>
        <translation>Show how to use help
Help</translation>
    </message>
    <message>
        <source>ツールバーの表示/非表示
ﾂｰﾙﾊﾞｰの表示/非表示</source>
        <comment>59392</comment>
        <translation>Show or hide the toolbar
Show/hide toolbar</translation>
    </message>
    <message>
        <source>ステータスバーの表示/非表示
ｽﾃｰﾀｽﾊﾞｰの表示/非表示</source>
        <comment>59393</comment>
        <translation>Show or hide the status bar
Show/hide status bar</translation>
    </message>
    <message>
        <source>一人で三人までのコンピューターと対戦するカードゲームです。</source>
        <comment>61740</comment>
        <translation>A card game for one player against up to three computer players.</translation>
    </message>
    <message>
        <source>この引数は使えません: %1</source>
        <comment>61741</comment>
        <translation>This argument is not taken: %1</translation>
    </message>
    <message>
        <source>ウィンドウを画面全体に表示/元に戻す
全画面表示</source>
        <comment>32780</comment>
        <translation>Fill the screen with the window, or bring it back
Full screen</translation>
    </message>
    <message>
        <source>カードをウィンドウの大きさに合わせて拡大する/しない
カードを拡大</source>
        <comment>32781</comment>
        <translation>Scale the cards to the window, or keep them at their own size
Scale cards</translation>
    </message>
    <message>
        <source>マッチを第1回から始め直す
新しいマッチ</source>
        <comment>32782</comment>
        <translation>Start a new match from the first deal
New match</translation>
    </message>
    <message numerus="yes">
        <source>伏せ札 %n枚</source>
        <comment>61743</comment>
        <translation>
            <numerusform>own pile: %n card</numerusform>
            <numerusform>own pile: %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>・</source>
        <comment>61744</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>手順</source>
        <comment>57550</comment>
        <translation>Moves</translation>
    </message>
    <message>
        <source>%1: %2 を場に出した</source>
        <comment>57551</comment>
        <translation>%1 played %2</translation>
    </message>
    <message>
        <source>%1: %2 を場に出した、%3を指定</source>
        <comment>57552</comment>
        <translation>%1 played %2, named %3</translation>
    </message>
    <message>
        <source>%1: 1枚伏せた</source>
        <comment>57553</comment>
        <translation>%1 put a card face down</translation>
    </message>
    <message>
        <source>%1: %2 を伏せた</source>
        <comment>57554</comment>
        <translation>%1 put %2 face down</translation>
    </message>
    <message>
        <source>%1: %2 を引いた</source>
        <comment>57555</comment>
        <translation>%1 drew %2</translation>
    </message>
    <message>
        <source>%1: %2 が配られた</source>
        <comment>57556</comment>
        <translation>%1 was dealt %2</translation>
    </message>
    <message>
        <source>%1回目、%2のリード</source>
        <comment>57557</comment>
        <translation>Deal %1, %2 leads</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>57570</comment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>♣</source>
        <comment>57571</comment>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>♦</source>
        <comment>57572</comment>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>♥</source>
        <comment>57573</comment>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>♠</source>
        <comment>57574</comment>
        <translation>Spades</translation>
    </message>
    <message>
        <source>番手</source>
        <comment>57558</comment>
        <translation>Move</translation>
    </message>
    <message>
        <source>打った手</source>
        <comment>57559</comment>
        <translation>You played</translation>
    </message>
    <message>
        <source>達人の手</source>
        <comment>57560</comment>
        <translation>Master's move</translation>
    </message>
    <message>
        <source>損失</source>
        <comment>57561</comment>
        <translation>Cost</translation>
    </message>
    <message>
        <source>%1 を場に</source>
        <comment>57562</comment>
        <translation>%1 face up</translation>
    </message>
    <message>
        <source>%1 を場に、%2を指定</source>
        <comment>57563</comment>
        <translation>%1 face up, naming %2</translation>
    </message>
    <message>
        <source>%1 を伏せる</source>
        <comment>57564</comment>
        <translation>%1 face down</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <comment>57565</comment>
        <translation>%1 +/- %2</translation>
    </message>
    <message>
        <source>計算中… %1/%2</source>
        <comment>57566</comment>
        <translation>Working... %1 of %2</translation>
    </message>
    <message>
        <source>この回の手は見直せません</source>
        <comment>57567</comment>
        <translation>The moves of this deal cannot be reviewed</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <comment>57568</comment>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>手順の一覧の表示/非表示
手順</source>
        <comment>32785</comment>
        <translation>Show or hide the list of the deal's moves
Moves</translation>
    </message>
    <message>
        <source>終わった回の自分の手を達人の手と比べる
反省</source>
        <comment>32786</comment>
        <translation>Compare your moves of the deal just over with the Master's
Review</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <comment>popup</comment>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>スタート(&amp;S)</source>
        <comment>32768</comment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>自動スタート(&amp;A)</source>
        <comment>32769</comment>
        <translation>&amp;Auto Start</translation>
    </message>
    <message>
        <source>プレイヤー(&amp;P)...</source>
        <comment>32770</comment>
        <translation>&amp;Players...</translation>
    </message>
    <message>
        <source>ルール(&amp;R)...</source>
        <comment>32771</comment>
        <translation>&amp;Rules...</translation>
    </message>
    <message>
        <source>得点(&amp;C)...</source>
        <comment>32772</comment>
        <translation>S&amp;core...</translation>
    </message>
    <message>
        <source>成績(&amp;T)...</source>
        <comment>32773</comment>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>ゲームの終了(&amp;X)</source>
        <comment>57665</comment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <comment>popup</comment>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>カード裏模様(&amp;D)</source>
        <comment>popup</comment>
        <translation>Car&amp;d Back</translation>
    </message>
    <message>
        <source>選択(&amp;S)...</source>
        <comment>32775</comment>
        <translation>&amp;Select...</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <comment>57637</comment>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>背景色(&amp;B)...</source>
        <comment>32776</comment>
        <translation>&amp;Background Colour...</translation>
    </message>
    <message>
        <source>動画(&amp;A)...</source>
        <comment>32777</comment>
        <translation>&amp;Animation...</translation>
    </message>
    <message>
        <source>カード並べ替え(&amp;R)</source>
        <comment>32778</comment>
        <translation>Sort Ca&amp;rds</translation>
    </message>
    <message>
        <source>ヒント(&amp;V)</source>
        <comment>32779</comment>
        <translation>Ad&amp;visor's Hint</translation>
    </message>
    <message>
        <source>ツールバー(&amp;T)</source>
        <comment>59392</comment>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ステータスバー(&amp;S)</source>
        <comment>59393</comment>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <comment>popup</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;I)</source>
        <comment>57666</comment>
        <translation>Help Top&amp;ics</translation>
    </message>
    <message>
        <source>ヘルプの使い方(&amp;U)</source>
        <comment>57668</comment>
        <translation>&amp;Using Help</translation>
    </message>
    <message>
        <source>バージョン情報 (&amp;A)...</source>
        <comment>57664</comment>
        <translation>&amp;About Zelvine...</translation>
    </message>
    <message>
        <source>全画面表示(&amp;F)</source>
        <comment>32780</comment>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>カードを拡大(&amp;W)</source>
        <comment>32781</comment>
        <translation>Scale Cards to &amp;Window</translation>
    </message>
    <message>
        <source>新しいマッチ(&amp;N)</source>
        <comment>32782</comment>
        <translation>&amp;New Match</translation>
    </message>
    <message>
        <source>反省(&amp;V)...</source>
        <comment>32786</comment>
        <translation>Re&amp;view...</translation>
    </message>
    <message>
        <source>手順(&amp;M)</source>
        <comment>32785</comment>
        <translation>&amp;Moves</translation>
    </message>
</context>
<context>
    <name>dialog201</name>
    <message>
        <source>Zelvineのバージョン情報</source>
        <comment>caption</comment>
        <translation>About Zelvine</translation>
    </message>
    <message>
        <source>Ver 1.3J</source>
        <comment>-1</comment>
        <translation>Ver 1.3</translation>
    </message>
    <message>
        <source>(For Windows95 &amp;&amp; Windows NT 3.51)</source>
        <comment>-1</comment>
        <translation>(For Windows95 &amp;&amp; Windows NT 3.51)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>このプログラムはフリーソフトウェアです。GNU 一般公衆利用許諾書（GPL）第3版またはそれ以降の版の条件の下で再配布や改変ができます。このプログラムはまったくの無保証です。</source>
        <comment>1026</comment>
        <translation>This program is free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with ABSOLUTELY NO WARRANTY.</translation>
    </message>
</context>
<context>
    <name>dialog203</name>
    <message>
        <source>カード裏模様の選択</source>
        <comment>caption</comment>
        <translation>Choose a Card Back</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <comment>2</comment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dialog204</name>
    <message>
        <source>名前(&amp;N)</source>
        <comment>1008</comment>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>出場(&amp;A)</source>
        <comment>1006</comment>
        <translation>T&amp;akes part</translation>
    </message>
    <message>
        <source>ｺﾝﾋﾟｭｰﾀの腕前(&amp;S)</source>
        <comment>1005</comment>
        <translation>Computer's &amp;skill</translation>
    </message>
    <message>
        <source>入門(&amp;B)</source>
        <comment>1002</comment>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>中級(&amp;I)</source>
        <comment>1003</comment>
        <translation>&amp;Intermediate</translation>
    </message>
    <message>
        <source>名人(&amp;E)</source>
        <comment>1004</comment>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>達人(&amp;M)</source>
        <comment>1007</comment>
        <translation>&amp;Master</translation>
    </message>
</context>
<context>
    <name>dialog205</name>
    <message>
        <source>ﾘｰﾄﾞ</source>
        <comment>caption</comment>
        <translation>Lead</translation>
    </message>
    <message>
        <source>前回の敗者が次回にリードする(&amp;L)</source>
        <comment>1009</comment>
        <translation>The last deal's &amp;loser leads</translation>
    </message>
    <message>
        <source>前回の勝者が次回にリードする(&amp;W)</source>
        <comment>1010</comment>
        <translation>The last deal's &amp;winner leads</translation>
    </message>
    <message>
        <source>交替でリードする(&amp;T)</source>
        <comment>1012</comment>
        <translation>Players lead in &amp;turn</translation>
    </message>
    <message>
        <source>ランダムにリードする(&amp;R)</source>
        <comment>1014</comment>
        <translation>A &amp;random player leads</translation>
    </message>
</context>
<context>
    <name>dialog206</name>
    <message>
        <source>切り札</source>
        <comment>caption</comment>
        <translation>Trump</translation>
    </message>
    <message>
        <source>「J」を切り札とする(&amp;J)</source>
        <comment>1018</comment>
        <translation>The &amp;J is a trump</translation>
    </message>
</context>
<context>
    <name>dialog207</name>
    <message>
        <source>マーク指定</source>
        <comment>caption</comment>
        <translation>Choose a Suit</translation>
    </message>
</context>
<context>
    <name>dialog208</name>
    <message>
        <source>得点</source>
        <comment>caption</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dialog209</name>
    <message>
        <source>成績</source>
        <comment>caption</comment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>この卓</source>
        <comment>-1</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>全体</source>
        <comment>-1</comment>
        <translation>Overall</translation>
    </message>
    <message>
        <source>対戦数</source>
        <comment>-1</comment>
        <translation>Matches</translation>
    </message>
    <message>
        <source>勝ち</source>
        <comment>-1</comment>
        <translation>Won</translation>
    </message>
    <message>
        <source>ディール数</source>
        <comment>-1</comment>
        <translation>Deals</translation>
    </message>
    <message>
        <source>最高得点</source>
        <comment>-1</comment>
        <translation>Best score</translation>
    </message>
    <message>
        <source>平均得点</source>
        <comment>-1</comment>
        <translation>Average score</translation>
    </message>
    <message>
        <source>連勝中</source>
        <comment>-1</comment>
        <translation>Current run</translation>
    </message>
    <message>
        <source>最長連勝</source>
        <comment>-1</comment>
        <translation>Longest run</translation>
    </message>
    <message>
        <source>得点は低いほど良い成績です。</source>
        <comment>-1</comment>
        <translation>Lower scores are better.</translation>
    </message>
    <message>
        <source>リセット(&amp;R)</source>
        <comment>1081</comment>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dialog210</name>
    <message>
        <source>反省</source>
        <comment>caption</comment>
        <translation>Review</translation>
    </message>
    <message>
        <source>損失は、達人の手に比べて増えると見込まれる失点です（自分の失点と他の人の平均との差、±は標準誤差）。</source>
        <comment>1090</comment>
        <translation>Cost: the points your move is expected to lose against the Master's (your penalty against the others' mean; +/- the standard error).</translation>
    </message>
    <message>
        <source>毎回の終わりに自動で開く(&amp;A)</source>
        <comment>1093</comment>
        <translation>Open &amp;after every deal</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dialog230</name>
    <message>
        <source>動画の設定</source>
        <comment>caption</comment>
        <translation>Animation</translation>
    </message>
    <message>
        <source>動画ｽﾋﾟｰﾄﾞ(&amp;S)</source>
        <comment>-1</comment>
        <translation>Animation &amp;speed</translation>
    </message>
    <message>
        <source>速く</source>
        <comment>-1</comment>
        <translation>Fast</translation>
    </message>
    <message>
        <source>遅く</source>
        <comment>-1</comment>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ｺﾝﾋﾟｭｰﾀの思考時間(&amp;T)</source>
        <comment>-1</comment>
        <translation>Computer's &amp;thinking time</translation>
    </message>
    <message>
        <source>短く</source>
        <comment>-1</comment>
        <translation>Short</translation>
    </message>
    <message>
        <source>長く</source>
        <comment>-1</comment>
        <translation>Long</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <comment>2</comment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zelvine ヘルプ</source>
        <translation>Zelvine Help</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>進む(&amp;F)</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
