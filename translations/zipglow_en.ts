<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Back to the menu? Your game will be saved.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Really quit?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Start a new game? Your current game will be lost.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Thanks for playing! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>The game could not be saved:
%1
%2

Choose OK to quit without saving, or Cancel to stay on the menu.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>The game could not be saved automatically:
%1
%2

You can play on; it will try to save again later.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>The saved game could not be read (%2). It has been kept at:
%1

A new game begins.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>it is not a saved game of ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>another copy of the game has changed the saved game</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>The leaderboard file could not be read. It was kept at:
%1

The leaderboard starts afresh.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>The board is empty</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Another colour</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, row %2, column %3, group of %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, row %2, column %3, alone: cannot be cleared</translation>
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
        <translation>ZipGlow PC edition, made on Linux with Qt 6
Written by Mossfen
------------------------------------
Shared for free: no commercial use, please.
Contact: post on the project&apos;s issue list
For bug reports and ideas only. Thank you!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Notes from the maker</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (PC edition by Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Start a new game at stage 1; your high score stays</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Go back to the game you left</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Open the notes from the maker</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Score panel</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>High score, stage, stage target and score</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Open the leaderboard: your ten best games (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Open the rules (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Colour marks</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Each colour&apos;s own mark on its cells: on (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Each colour&apos;s own mark on its cells: off (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Mark the suggested next move (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Stage result</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Take back the last move, as far back as the start of the stage (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Replay the move you took back (Ctrl+Y or Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>No games yet. When a game ends, its score is listed here.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Example: three red cells that touch; a click on them scores 45</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Click a group of two or more cells of one colour that touch up, down, left or right: the whole group pops for 5 × n² points (n cells).
The cells above fall into the gaps, and empty columns close up to the left.
When no group is left the stage ends: n cells left over (fewer than 10) give a bonus of 2000 − 20 × n².
Reach the stage&apos;s target to go on to the next stage; otherwise the game is over and enters the leaderboard.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Keys: arrows move, Enter or Space pops, Escape goes back to the menu
F1 how to play · F2 leaderboard · F3 colour marks · M sound on/off · F11 full screen</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>How to play</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>The game is already running but does not answer:
%1

Switch to its open window; if you cannot find it, end it first, then start the game again.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Sound: off</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Sound: on, but it cannot play</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Cannot play sound: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Sound: on</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Turn the sound on or off (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Stage %1 clear!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Final score %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Reached stage %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>New high score!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Click or press any key</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>#%1 on the leaderboard</translation>
    </message>
</context>
</TS>
