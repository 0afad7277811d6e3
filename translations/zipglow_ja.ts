<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>メニューに戻りますか？ゲームは保存されます。</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>ゲームを終了しますか？</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>新しいゲームを始めますか？今のゲームは失われます。</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>プレイしていただき、ありがとうございました！ — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>ゲームを保存できませんでした：
%1
%2

保存せずに終了するには「OK」を、終了せずにメニューにとどまるには「キャンセル」を押してください。</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>プレイ中のゲームを保存できませんでした：
%1
%2

このまま続けて遊べます。あとでもう一度保存を試みます。</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>セーブデータを読み込めませんでした（%2）。次の場所に残してあります：
%1

新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>ZipGlow のセーブデータではありません</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>パスの途中にフォルダーではないものがあります</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>ゲームの別のコピーがセーブデータを書き換えました</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>ランキングのファイルを読み込めませんでした。次の場所に残してあります：
%1

ランキングは最初からになります。</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>盤面は空です</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>青</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1、%2行目、%3列目、%4個つながっています</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1、%2行目、%3列目、孤立しているため消せません</translation>
    </message>
</context>
<context>
    <name>zipglow::CreditsWindow</name>
    <message>
        <source>ZipGlow PC版，写于 Linux 桌面，Qt 6 制作
作者：Mossfen
------------------------------------
本游戏免费分享，请勿用于任何商业用途。
联系：请在项目的问题列表中留言
仅用于反馈问题与建议，谢谢！</source>
        <translation>ZipGlow PC版、Linux と Qt 6 で制作
作者：Mossfen
------------------------------------
無料配布です。商用利用はご遠慮ください。
連絡先：プロジェクトの Issue へどうぞ
不具合報告・ご提案のみでお願いします。</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>制作者より</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow（PC版・制作：Mossfen）</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>ニューゲーム</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>ステージ1から新しいゲームを始めます。ハイスコアはそのまま残ります</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>つづきから</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>前回中断したゲームに戻ります</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>制作者からのメッセージを開きます</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>スコアパネル</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>ハイスコア、ステージ、ステージの目標、スコア</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>ランキングを開きます：ベスト10のゲーム（F2キー）</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>遊び方を開きます（F1キー）</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>色のしるし</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>色ごとのしるしをマスに表示：オン（F3キー）</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>色ごとのしるしをマスに表示：オフ（F3キー）</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>おすすめの次の一手を示します（Hキー）</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>ステージの結果</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>直前の一手を取り消します。ステージの最初まで戻せます（Ctrl+Zキー）</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>元に戻す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>取り消した一手をもう一度行います（Ctrl+YキーまたはCtrl+Shift+Zキー）</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>やり直し（Ctrl+Y）</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>まだ記録がありません。ゲームが終わると、ここにスコアが載ります。</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>例：つながった赤いマス3つ。クリックで45点</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>上下左右につながった同じ色のマス2つ以上をクリックすると、まとめて消えて 5 × n² 点（n はマスの数）。
上のマスが落ちてすき間を埋め、空いた列は左に詰まります。
消せるグループがなくなるとステージ終了：残り n 個（10個未満）なら 2000 − 20 × n² のボーナス。
スコアがステージの目標に届けば次のステージへ。届かなければゲームオーバーで、成績はランキングに載ります。</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>キー：矢印で移動、Enter かスペースで消す、Esc でメニューへ
F1 遊び方&#x3000;F2 ランキング&#x3000;F3 色のしるし&#x3000;M サウンドのオン・オフ&#x3000;F11 全画面</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>遊び方</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>ゲームはすでに起動していますが、応答しません：
%1

開いているゲームのウィンドウに切り替えてください。見つからない場合は、先にそれを終了してから、ゲームを起動し直してください。</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>サウンド：オフ</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>サウンド：オン（再生できません）</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>サウンドを再生できません：%1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>サウンド：オン</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>サウンドのオン・オフを切り替えます（Mキー）</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>ステージ%1 クリア！</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>ボーナス %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>最終スコア %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>ステージ%1まで到達</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>ハイスコア更新！</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>クリックするかキーを押して続行</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>ランキング%1位</translation>
    </message>
</context>
</TS>
