<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>返回選單？遊戲將被儲存</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>確定離開？</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>開始新遊戲？目前的遊戲將會遺失</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>感謝使用！by Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>無法儲存遊戲：
%1
%2

按「確定」不儲存直接離開，按「取消」不離開，留在選單。</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>無法自動儲存遊戲：
%1
%2

可以繼續遊戲，之後會再次嘗試儲存。</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>存檔無法讀取（%2），已保留在：
%1

將開始新遊戲。</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>內容不是本遊戲的存檔</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>磁碟空間已滿</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>磁碟是唯讀的，無法寫入</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>路徑中有一項不是資料夾</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>存檔已被遊戲的另一個副本修改</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>排行榜檔案無法讀取，已保留在：
%1

排行榜將重新開始。</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>棋盤是空的</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>其他顏色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1，第%2列，第%3行，一組%4格</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1，第%2列，第%3行，孤立，不能消除</translation>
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
        <translation>ZipGlow PC版，寫於 Linux 桌面，Qt 6 製作
作者：Mossfen
------------------------------------
本遊戲免費分享，請勿用於任何商業用途。
聯絡：請在專案的問題列表中留言
僅用於回報問題與建議，謝謝！</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>山寨者說明</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow(PC版 by Mossfen）</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>從第一關開始新的一局，最高分保留</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>繼續遊戲</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>回到上次離開的那一局</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>製作者</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>開啟製作者說明</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>棋盤</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>計分板</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>最高分、關數、本關目標和得分</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>開啟排行榜：最好的十局（F2 鍵）</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>開啟玩法說明（F1 鍵）</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>顏色標記</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>每種顏色的方塊帶有自己的標記：開（F3 鍵）</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>每種顏色的方塊帶有自己的標記：關（F3 鍵）</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>標出建議的下一步（H 鍵）</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>本關結果</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>復原上一步，可一路退回本關開頭（Ctrl+Z 鍵）</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>復原（Ctrl+Z）</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>重做剛剛復原的那一步（Ctrl+Y 或 Ctrl+Shift+Z 鍵）</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>重做（Ctrl+Y）</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>還沒有紀錄。結束一局遊戲後，成績會記在這裡。</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>關數</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>範例：三個相連的紅色方塊，點擊得 45 分</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>點擊兩個或更多上下左右相連的同色方塊，整組消除，得 5 × n² 分（n 為方塊數）。
上面的方塊落下填補空位，空行向左靠攏。
沒有可消除的組時本關結束：剩下 n 塊（少於 10 塊）另得 2000 − 20 × n² 獎勵分。
得分達到本關目標即進入下一關，否則遊戲結束，成績記入排行榜。</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>鍵盤：方向鍵移動，Enter 或空白鍵消除，Esc 返回選單
F1 玩法&#x3000;F2 排行榜&#x3000;F3 顏色標記&#x3000;M 聲音開關&#x3000;F11 全螢幕</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>玩法</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>遊戲已經在執行，但沒有回應：
%1

請切換到已經開啟的遊戲視窗；如果找不到它，請先結束它，再啟動遊戲。</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>聲音：關</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>聲音：開，但無法播放</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>無法播放聲音：%1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>聲音：開</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>開啟或關閉聲音（M 鍵）</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>第%1關 過關！</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>獎勵 %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>最終得分 %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>到達第%1關</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>新的最高分！</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>點擊或按任意鍵繼續</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>排行榜第%1名</translation>
    </message>
</context>
</TS>
