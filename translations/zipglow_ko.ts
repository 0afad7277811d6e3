<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>메뉴로 돌아갈까요? 게임은 저장돼요.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>정말 종료할까요?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>새 게임을 시작할까요? 지금 게임은 사라져요.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>플레이해 주셔서 감사해요! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>게임을 저장하지 못했어요.
%1
%2

저장하지 않고 종료하려면 ‘확인’을, 종료하지 않고 메뉴에 남으려면 ‘취소’를 누르세요.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>플레이 중에 게임을 저장하지 못했어요.
%1
%2

계속 플레이할 수 있어요. 나중에 다시 저장해 볼게요.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>저장 파일을 읽을 수 없어서(%2) 다음 위치에 보관했어요.
%1

새 게임을 시작해요.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>ZipGlow 저장 파일이 아니에요</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>디스크가 가득 찼어요</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>디스크가 읽기 전용이에요</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>권한이 없어요</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>경로 중 일부가 폴더가 아니에요</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>게임의 다른 사본이 저장 파일을 바꿨어요</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>순위표 파일을 읽을 수 없어요. 다음 위치에 남겨 두었어요:
%1

순위표는 새로 시작해요.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>보드가 비어 있어요</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>다른 색</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, %2행, %3열, %4칸 그룹</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, %2행, %3열, 혼자 있어서 지울 수 없어요</translation>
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
        <translation>ZipGlow PC판, Linux와 Qt 6으로 만들었어요
만든 사람: Mossfen
------------------------------------
무료로 공유해요. 상업적 사용은 삼가 주세요.
연락: 프로젝트 이슈 목록에 남겨 주세요
버그 제보와 제안만 받아요. 고마워요!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>만든 사람의 말</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (PC판, 제작: Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>1스테이지부터 새 게임을 시작해요. 최고 점수는 그대로예요</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>이어하기</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>지난번에 그만둔 게임으로 돌아가요</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>만든 사람</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>만든 사람의 말을 열어요</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>점수판</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>최고 점수, 스테이지, 스테이지 목표, 점수</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>순위표</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>순위표를 열어요: 가장 잘한 게임 10개 (F2 키)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>게임 방법을 열어요 (F1 키)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>색 표시</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>색마다 칸에 고유한 표시: 켜짐 (F3 키)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>색마다 칸에 고유한 표시: 꺼짐 (F3 키)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>추천하는 다음 수를 표시해요 (H 키)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>스테이지 결과</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>마지막 수를 되돌려요. 스테이지 처음까지 되돌릴 수 있어요 (Ctrl+Z 키)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>되돌린 수를 다시 실행해요 (Ctrl+Y 또는 Ctrl+Shift+Z 키)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>다시 실행 (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>순위표</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>아직 기록이 없어요. 게임이 끝나면 점수가 여기에 올라가요.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>스테이지</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>예: 서로 붙은 빨간 칸 3개, 클릭하면 45점</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>상하좌우로 붙은 같은 색 칸 2개 이상을 클릭하면 한꺼번에 사라지고 5 × n²점을 얻어요(n은 칸 수).
위의 칸이 빈자리로 떨어지고, 빈 열은 왼쪽으로 당겨져요.
없앨 수 있는 그룹이 없으면 스테이지가 끝나요: 남은 칸이 n개(10개 미만)면 2000 − 20 × n² 보너스를 받아요.
점수가 스테이지 목표에 닿으면 다음 스테이지로, 아니면 게임이 끝나고 기록이 순위표에 올라가요.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>키: 화살표로 이동, Enter나 스페이스로 없애기, Esc로 메뉴로
F1 게임 방법 · F2 순위표 · F3 색 표시 · M 소리 켜기/끄기 · F11 전체 화면</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>게임 방법</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>게임이 이미 실행 중이지만 응답하지 않아요.
%1

열려 있는 게임 창으로 전환하세요. 창을 찾을 수 없다면 먼저 게임을 종료한 뒤 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>소리: 꺼짐</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>소리: 켜짐 (재생할 수 없어요)</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>소리를 재생할 수 없어요: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>소리: 켜짐</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>소리를 켜거나 꺼요 (M 키)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>%1스테이지 클리어!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>보너스 %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>최종 점수 %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>%1스테이지까지 도달</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>최고 점수 경신!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>계속하려면 클릭하거나 아무 키나 누르세요</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>순위표 %1위</translation>
    </message>
</context>
</TS>
